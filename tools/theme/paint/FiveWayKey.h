#pragma once

#include "PictureTable.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <functional>

// A vertical gradient's two ends.
struct Shade {
    QColor top;
    QColor bottom;
};

// How one five-way key looks: a ring of four arms around a centre button, the lit part in the accent.
struct FiveWayLook {
    qreal innerShare;     // the centre button's radius, as a share of the picture's width
    qreal litOuterInset;  // the lit arm's quarter ring keeps this far inside the ring's edge
    qreal litInnerInset;  // and this far outside the centre button
    QColor ringEdge;
    Shade ring;
    bool seams;  // diagonal lines between the arms, in the ring's edge colour
    qreal markReach;  // the arms' marks sit this share of the ring's radius out from the centre
    QColor mark;      // the marks at rest; the lit arm's is white
    // The mark of `part` centred on `at`, for a picture `size` wide.
    std::function<QPainterPath(int part, QPointF at, qreal size)> armMark;
    QColor centreEdge;
    Shade centre;
    Shade litCentre;
    // A white mark on the centre button, when set.
    std::function<QPainterPath(QPointF centre, qreal inner)> centreMark;
};

// The picture of `picture`, lit as its variant says (no part, an arm or the centre).
QImage PaintFiveWayKey(const ThemePicture& picture, const FiveWayLook& look);

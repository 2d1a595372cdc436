#pragma once

#include <QPainterPath>
#include <QRectF>

// The outlines the glyphs are built from, on their 24 x 24 grid.
namespace shapes {

QPainterPath Ellipse(const QRectF& rect);
QPainterPath Rotated(const QPainterPath& path, qreal degrees, QPointF centre);
QPainterPath Scaled(const QPainterPath& path, qreal factor, QPointF centre);
// A stroked line bending `bends` times down from (`x`, `top`), `swing` to the left.
QPainterPath Zigzag(qreal x, qreal top, qreal step, int bends, qreal swing);

QPainterPath FolderBack();
QPainterPath FolderFront();
QPainterPath Page();
QPainterPath PageFold();
QPainterPath Envelope();
QPainterPath EnvelopeFlap();
QPainterPath Bell();
QPainterPath Clapper();
QPainterPath CandyPhone();
QPainterPath CandyScreen();
QPainterPath CandyKeys();
QPainterPath Handset();
QPainterPath GearShape(qreal cx, qreal cy, qreal radius, qreal hole);
QPainterPath PersonShape();
QPainterPath SdCard();
QPainterPath SimShape();
QPainterPath NoteShape();
QPainterPath Mountains();
QPainterPath PlayTriangle(qreal left, qreal top, qreal size);

} // namespace shapes

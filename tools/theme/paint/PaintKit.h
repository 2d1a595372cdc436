#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

// Small drawing helpers shared by the two styles.

// A transparent picture of the given size.
QImage NewPicture(int width, int height);

QPainterPath RoundedRect(const QRectF& rect, qreal radius);
QPainterPath Circle(qreal cx, qreal cy, qreal radius);
QPainterPath Polygon(std::initializer_list<QPointF> points);
// The outline of a stroke of `width` along `path`, as a fillable path.
QPainterPath Stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap,
                     Qt::PenJoinStyle join = Qt::RoundJoin);
QPainterPath Line(QPointF from, QPointF to, qreal width, Qt::PenCapStyle cap = Qt::RoundCap);

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to);
QLinearGradient Horizontal(qreal left, qreal right, const QColor& from, const QColor& to);

QColor WithAlpha(QColor colour, int alpha);

// Latin text in the face that stands in for Arial; CJK falls back to the installed CJK face.
QFont SansFont(qreal pixelSize, int weight = QFont::Normal);
// `text` as a path centred in `box`.
QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box);

// A painter with antialiasing on.
void Smooth(QPainter& painter);

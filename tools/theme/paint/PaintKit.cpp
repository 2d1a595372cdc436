/*
 * Turns plain measurements into the images, fillable paths, gradients and fonts that the painters
 * draw with. Strokes and text come back as outlines, so a brush alone draws them and they can be
 * shifted, united or subtracted like other shapes. Nothing here keeps state between calls.
 * Gradient positions are in the painter's coordinates, not relative to the shape being filled.
 */
#include "PaintKit.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

QImage NewPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so this must come before any painting that blends.
    image.fill(Qt::transparent);
    return image;
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath Circle(qreal cx, qreal cy, qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), radius, radius);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(join);
    // simplified() merges the places where the stroke overlaps itself, leaving a plain outline for
    // fills and path arithmetic.
    return stroker.createStroke(path).simplified();
}

QPainterPath Line(QPointF from, QPointF to, qreal width, Qt::PenCapStyle cap)
{
    QPainterPath path(from);
    path.lineTo(to);
    return Stroked(path, width, cap);
}

QLinearGradient Vertical(qreal top, qreal bottom, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QLinearGradient Horizontal(qreal left, qreal right, const QColor& from, const QColor& to)
{
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

QFont SansFont(qreal pixelSize, int weight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Noto Sans CJK SC")});
    // Font pixel sizes must be positive whole numbers: 13.6 becomes 14, while 0.3 rounds to 0 and
    // is raised to 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The bounds of the drawn shapes are centred, not the baseline or the line height.
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    return path;
}

void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

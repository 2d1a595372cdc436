/*
 * Builds the bare outlines, without colour, that glyphs are composed of. Shapes made from
 * overlapping pieces are united into one path, so that filling or outlining them shows no inner
 * edges. The fixed shapes carry their coordinates on the 24-unit grid, and some are drawn to fit
 * one another, such as page and fold or bell and clapper.
 */
#include "GlyphShapes.h"

#include "PaintKit.h"

#include <QTransform>

namespace shapes {

QPainterPath Ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath Rotated(const QPainterPath& path, qreal degrees, QPointF centre)
{
    // QTransform applies the last call first: the point is moved to the origin, turned, then moved
    // back. Reversing the order would swing the shape away from its place.
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(degrees);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

QPainterPath Scaled(const QPainterPath& path, qreal factor, QPointF centre)
{
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(factor, factor);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

QPainterPath Zigzag(qreal x, qreal top, qreal step, int bends, qreal swing)
{
    QPainterPath path(QPointF(x, top));
    // Odd points swing out and even ones return to x. With x 4.6 and swing 1.8 they alternate
    // between 2.8 and 4.6; a negative swing goes right.
    for (int i = 1; i <= bends; ++i)
        path.lineTo(x + ((i % 2) ? -swing : 0), top + step * i);
    return Stroked(path, 1.4);
}

QPainterPath FolderBack() { return RoundedRect({2, 4.5, 9, 5}, 1.5).united(RoundedRect({2, 6.5, 20, 13.5}, 2)); }
QPainterPath FolderFront() { return RoundedRect({2, 9.5, 20, 10.5}, 2); }

QPainterPath Page() { return Polygon({{5, 2}, {14.5, 2}, {19, 6.5}, {19, 22}, {5, 22}}); }
QPainterPath PageFold() { return Polygon({{14.5, 2}, {14.5, 6.5}, {19, 6.5}}); }

QPainterPath Envelope() { return RoundedRect({2, 4.5, 19, 13.5}, 2); }
QPainterPath EnvelopeFlap()
{
    QPainterPath flap(QPointF(3.2, 6));
    flap.lineTo(11.5, 12.2);
    flap.lineTo(19.8, 6);
    return Stroked(flap, 1.5);
}

// The knob's circle reaches down to 4.4, past the body's top at 3.4, so the union is one piece.
QPainterPath Bell()
{
    QPainterPath bell(QPointF(12, 3.4));
    bell.cubicTo(8, 3.4, 6.2, 6.6, 6.2, 10.5);
    bell.lineTo(6.2, 14.8);
    bell.lineTo(4, 17.8);
    bell.lineTo(20, 17.8);
    bell.lineTo(17.8, 14.8);
    bell.lineTo(17.8, 10.5);
    bell.cubicTo(17.8, 6.6, 16, 3.4, 12, 3.4);
    bell.closeSubpath();
    return bell.united(Circle(12, 3, 1.4));
}
QPainterPath Clapper() { return Circle(12, 19.3, 2.3); }

QPainterPath CandyPhone() { return RoundedRect({7, 1.5, 10, 21}, 2.2); }
QPainterPath CandyScreen() { return RoundedRect({8.6, 3.8, 6.8, 7.4}, 0.8); }
QPainterPath CandyKeys()
{
    QPainterPath keys;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            keys.addEllipse(QPointF(9.7 + 2.3 * column, 13.8 + 2.5 * row), 0.75, 0.75);
    return keys;
}

QPainterPath Handset()
{
    QPainterPath path(QPointF(6.5, 3));
    path.lineTo(9.3, 3);
    path.lineTo(10.9, 8);
    path.lineTo(8.8, 10);
    path.cubicTo(9.9, 12.6, 11.4, 14.1, 14, 15.2);
    path.lineTo(16, 13.1);
    path.lineTo(21, 14.7);
    path.lineTo(21, 17.5);
    path.cubicTo(21, 19.5, 19.5, 21, 17.5, 21);
    path.cubicTo(9.5, 21, 3, 14.5, 3, 6.5);
    path.cubicTo(3, 4.5, 4.5, 3, 6.5, 3);
    path.closeSubpath();
    return path;
}

QPainterPath GearShape(qreal cx, qreal cy, qreal radius, qreal hole)
{
    QPainterPath gear = Circle(cx, cy, radius * 0.74);
    for (int tooth = 0; tooth < 8; ++tooth) {
        // For a radius of 10 a tooth runs from 4 to 10 from the centre, and the disc reaches 7.4,
        // so the tooth is rooted in it and stands out by 2.6.
        QPainterPath block = RoundedRect({cx - radius * 0.19, cy - radius, radius * 0.38, radius * 0.6}, 0.6);
        gear = gear.united(Rotated(block, 45.0 * tooth, {cx, cy}));
    }
    return gear.subtracted(Circle(cx, cy, hole));
}

QPainterPath PersonShape()
{
    QPainterPath shoulders(QPointF(4, 21));
    shoulders.cubicTo(4, 15.6, 7.6, 13.4, 12, 13.4);
    shoulders.cubicTo(16.4, 13.4, 20, 15.6, 20, 21);
    shoulders.closeSubpath();
    // The head ends at 12.6 and the shoulders start at 13.4, which keeps a gap of 0.8 between
    // them.
    return shoulders.united(Circle(12, 8.2, 4.4));
}

QPainterPath SdCard() { return Polygon({{6, 2.5}, {15.5, 2.5}, {18.5, 5.5}, {18.5, 21.5}, {6, 21.5}}); }
QPainterPath SimShape() { return Polygon({{5, 2.5}, {14.5, 2.5}, {19, 7}, {19, 21.5}, {5, 21.5}}); }

QPainterPath NoteShape()
{
    QPainterPath note = Rotated(Ellipse({4.5, 15, 6.6, 5}), -20, {7.8, 17.5});
    note = note.united(Rotated(Ellipse({13.5, 13, 6.6, 5}), -20, {16.8, 15.5}));
    note = note.united(QPainterPath(RoundedRect({9.6, 4.6, 1.7, 13.4}, 0.4)));
    note = note.united(RoundedRect({18.6, 2.6, 1.7, 13.4}, 0.4));
    // The beam drops by 2 towards the left, as the note heads do, 15.5 against 17.5, so both stems
    // have the same length.
    note = note.united(Polygon({{9.6, 4.6}, {20.3, 2.6}, {20.3, 6.2}, {9.6, 8.2}}));
    return note;
}

QPainterPath Mountains() { return Polygon({{3, 19}, {9, 11}, {13, 16}, {15.5, 13.5}, {21, 19}}); }

QPainterPath PlayTriangle(qreal left, qreal top, qreal size)
{
    // 0.87 is about half the square root of three, which makes the three sides nearly equal.
    return Polygon({{left, top}, {left + size * 0.87, top + size / 2}, {left, top + size}});
}

} // namespace shapes

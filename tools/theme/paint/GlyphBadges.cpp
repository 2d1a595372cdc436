/*
 * Draws the round badge that marks a variant of a glyph, and the symbols that go on it. The
 * symbols are given in the glyph's own 24-unit grid, already placed around the badge's centre at
 * (17.5, 17.5), so AddBadge appends them without moving them.
 */
#include "GlyphBadges.h"

#include "GlyphShapes.h"
#include "PaintKit.h"
#include "Palette.h"

using namespace palette;
using namespace shapes;

namespace {

constexpr qreal kBadgeX = 17.5;
constexpr qreal kBadgeY = 17.5;
constexpr qreal kBadgeR = 5.6;

} // namespace

namespace badges {

// Appends white rim, disc and symbol in painting order, so call it after the glyph's own layers.
// The rim's radius of 5.6 + 1.1 = 6.7 sets the disc off from what lies beneath.
void AddBadge(std::vector<GlyphLayer>& layers, const QColor& colour, const QPainterPath& symbol)
{
    layers.push_back({Circle(kBadgeX, kBadgeY, kBadgeR + 1.1), kWhite, false});
    layers.push_back({Circle(kBadgeX, kBadgeY, kBadgeR), colour, true});
    layers.push_back({symbol, kWhite, false});
}

QPainterPath BadgeNote()
{
    QPainterPath note = Rotated(Ellipse({14.4, 18.3, 3.4, 2.6}), -20, {16.1, 19.6});
    note = note.united(RoundedRect({17.1, 14.2, 1.1, 5.6}, 0.3));
    return note.united(Polygon({{17.1, 14.2}, {20.3, 15.6}, {20.3, 17}, {17.1, 15.8}}));
}
QPainterPath BadgeArrow(bool down)
{
    QPainterPath arrow = Polygon({{17.5, 21}, {14.4, 17.6}, {16.5, 17.6}, {16.5, 14}, {18.5, 14}, {18.5, 17.6},
                                  {20.6, 17.6}});
    // Half a turn about the badge's centre takes the tip from y 21 to 14, so both arrows fill the
    // same box.
    return down ? arrow : Rotated(arrow, 180, {kBadgeX, kBadgeY});
}
QPainterPath BadgeLines()
{
    QPainterPath lines;
    lines.addRect(15, 15.1, 5, 1.2);
    lines.addRect(15, 17.1, 5, 1.2);
    lines.addRect(15, 19.1, 3.4, 1.2);
    return lines;
}
QPainterPath BadgeMountain()
{
    return Polygon({{14.2, 20.2}, {16.6, 16.4}, {17.9, 18.3}, {18.9, 17.1}, {20.8, 20.2}})
        .united(Circle(19.2, 14.8, 1.0));
}
QPainterPath BadgePlay() { return PlayTriangle(16, 14.6, 5.8); }
QPainterPath BadgeMic()
{
    QPainterPath holder(QPointF(15.4, 16.6));
    holder.cubicTo(15.4, 19.6, 19.6, 19.6, 19.6, 16.6);
    return RoundedRect({16.5, 13.6, 2, 4.6}, 1)
        .united(Stroked(holder, 0.9))
        .united(QPainterPath(RoundedRect({17.05, 19, 0.9, 2.2}, 0.2)));
}
QPainterPath BadgeFrame()
{
    return RoundedRect({14.5, 14.5, 6, 6}, 1).subtracted(RoundedRect({15.7, 15.7, 3.6, 3.6}, 0.4));
}
QPainterPath BadgePlus()
{
    return RoundedRect({16.8, 14.3, 1.4, 6.4}, 0.4).united(RoundedRect({14.3, 16.8, 6.4, 1.4}, 0.4));
}
// Scaling about (12, 11.4) leaves that point in place; the shift then takes it to (17.5, 17.7).
QPainterPath BadgeBell() { return Scaled(Bell().united(Clapper()), 0.4, {12, 11.4}).translated(5.5, 6.3); }
QPainterPath BadgeAt() { return TextPath(QStringLiteral("@"), SansFont(9, QFont::Bold), {12, 12, 11, 11}); }

} // namespace badges

/*
 * Supplies the colour and the layered vector artwork for home-screen style tiles. One function
 * picks a hue for a glyph, and the other builds its picture as a list of path-and-colour layers,
 * taking the tile colour as an argument so that details can be tinted to match. The two share no
 * state and handle the same set of glyphs, so a new tile needs a case in both.
 */
#include "Glyphs.h"

#include "GlyphShapes.h"
#include "PaintKit.h"
#include "Palette.h"

using namespace palette;
using namespace shapes;

// Glyphs without a hue of their own fall back to kAccent, so the result is always a usable colour.
QColor TileHue(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Toolbox: return kOrange;
    case Glyph::Gear: return kSlate;
    case Glyph::Radio: return kPurple;
    case Glyph::FileManager: return kAmber;
    case Glyph::Contacts: return kTeal;
    case Glyph::Multimedia: return kPink;
    case Glyph::Messages: return kBlue;
    case Glyph::AlarmClock: return kRed;
    case Glyph::Calculator: return kGreen;
    case Glyph::Games: return kIndigo;
    case Glyph::Camera: return QColor(0x3f, 0x4c, 0x5e);
    case Glyph::RecentCalls: return QColor(0x17, 0x9f, 0xbd);
    default: return kAccent;
    }
}

// Layers are listed back to front: a white body first, then details in a shade of the tile. A
// glyph with no case here gives an empty list, although TileHue still returns a colour for it.
std::vector<GlyphLayer> TileGlyph(Glyph glyph, const QColor& tile)
{
    // QColor::darker(108) divides the HSV value by 1.08, so a value of 216 becomes 200. Details
    // therefore look almost like holes cut through the white body.
    const QColor detail = tile.darker(108);
    switch (glyph) {
    case Glyph::Toolbox: {
        // The open handle path ends at y 9.5, inside the body that starts at 8.8, so the flat caps
        // vanish in the union.
        QPainterPath handle(QPointF(8.5, 9.5));
        handle.lineTo(8.5, 5.8);
        handle.lineTo(15.5, 5.8);
        handle.lineTo(15.5, 9.5);
        QPainterPath seam;
        seam.addRect(3, 13.4, 18, 1.2);
        return {{Stroked(handle, 2, Qt::FlatCap, Qt::RoundJoin).united(RoundedRect({3, 8.8, 18, 11.6}, 2)), kWhite},
                {seam, detail, false},
                {RoundedRect({10.3, 11.6, 3.4, 4.4}, 0.8), detail, false}};
    }
    case Glyph::Gear: return {{GearShape(12, 12, 10, 3.4), kWhite}};
    case Glyph::Radio: {
        QPainterPath dial;
        for (qreal y : {11.6, 14.2, 16.8})
            dial.addRoundedRect(14.2, y, 4.6, 1.3, 0.6, 0.6);
        // Uniting body and aerial keeps them in one white layer.
        return {{RoundedRect({3, 8, 18, 13}, 2.5).united(Line({6.5, 8}, {17.5, 2.8}, 1.6)), kWhite},
                {Circle(8.6, 14.5, 3.7).subtracted(Circle(8.6, 14.5, 1.3)), detail, false},
                {dial, detail, false}};
    }
    case Glyph::FileManager:
        // Alpha 200 of 255 lets the tile tint the back, which keeps it distinct from the opaque
        // front.
        return {{FolderBack(), WithAlpha(kWhite, 200)}, {FolderFront(), kWhite}};
    case Glyph::Contacts: return {{PersonShape(), kWhite}};
    case Glyph::Multimedia:
        return {{Circle(12, 12, 9.6), kWhite}, {PlayTriangle(9.6, 7.2, 9.6), detail, false}};
    case Glyph::Messages: {
        QPainterPath dots;
        for (qreal x : {8.0, 12.0, 16.0})
            dots.addEllipse(QPointF(x, 10.5), 1.4, 1.4);
        // The tail starts at y 15 to 16, above the bubble's lower edge at 17, so the two join
        // without a gap.
        return {{RoundedRect({3, 3.5, 18, 13.5}, 4).united(Polygon({{6.5, 15}, {6.5, 21}, {12.5, 16}})), kWhite},
                {dots, detail, false}};
    }
    case Glyph::AlarmClock: {
        QPainterPath hands = Line({12, 13.2}, {12, 8.6}, 1.7).united(Line({12, 13.2}, {15.2, 14.8}, 1.7));
        const QPainterPath legs = Line({7.4, 19.2}, {5.6, 21.4}, 1.8).united(Line({16.6, 19.2}, {18.4, 21.4}, 1.8));
        const QPainterPath bells = Circle(5.6, 5.4, 3.2).united(Circle(18.4, 5.4, 3.2));
        // Bells, legs and face overlap and merge into one silhouette; both hands start at the face
        // centre, (12, 13.2).
        return {{bells.united(legs).united(Circle(12, 13.2, 8.2)), kWhite},
                {Stroked(Circle(12, 13.2, 6.6), 0.9), WithAlpha(detail, 120), false},
                {hands, detail, false}};
    }
    case Glyph::Calculator: {
        QPainterPath keys;
        // Columns start at x 7.3, 10.8 and 14.3, and the last key ends at 16.7, within the body's
        // right edge at 19.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                keys.addRoundedRect(7.3 + 3.5 * column, 11 + 3.4 * row, 2.4, 2.2, 0.5, 0.5);
        return {{RoundedRect({5, 2.5, 14, 19}, 2.5), kWhite},
                {RoundedRect({7, 4.5, 10, 4.2}, 1), detail, false},
                {keys, detail, false}};
    }
    case Glyph::Games: {
        const QPainterPath pad = RoundedRect({6.3, 10.5, 2.4, 6.6}, 0.6).united(RoundedRect({4.2, 12.6, 6.6, 2.4}, 0.6));
        const QPainterPath buttons = Circle(15.6, 11.8, 1.5).united(Circle(18, 14.6, 1.5));
        return {{RoundedRect({2, 7.5, 20, 11.5}, 5.7), kWhite}, {pad, detail, false}, {buttons, detail, false}};
    }
    case Glyph::Camera:
        // Subtracting the inner circle leaves a ring 2.1 wide, with the white body showing through
        // its middle.
        return {{RoundedRect({2.5, 7, 19, 13}, 2.5).united(RoundedRect({8, 4.5, 8, 4}, 1.5)), kWhite},
                {Circle(12, 13.5, 4.7).subtracted(Circle(12, 13.5, 2.6)), detail, false},
                {RoundedRect({17, 9, 2.6, 1.7}, 0.6), detail, false}};
    case Glyph::RecentCalls: {
        const QPainterPath clockHands = Line({17, 6.6}, {17, 4.4}, 1.2).united(Line({17, 6.6}, {18.6, 7.6}, 1.2));
        // The clock disc comes after the handset to cover it where they meet, and the ring then
        // separates white from white.
        return {{Scaled(Handset(), 0.86, {3, 21}), kWhite},
                {Circle(17, 6.6, 5), kWhite},
                {Stroked(Circle(17, 6.6, 5), 1.2), detail, false},
                {clockHands, detail, false}};
    }
    default: return {};
    }
}

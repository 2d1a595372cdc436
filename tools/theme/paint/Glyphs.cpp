/*
 * Builds the glyphs as stacks of filled paths on a 24 x 24 grid and paints them. ColouredGlyph
 * gives a glyph in full colour, made of shared shapes and, for some, a corner badge; glyphs it has
 * no case for go to TileGlyph, which draws a white figure with any details in a shade of the
 * colour from TileHue. PaintGlyph then scales a stack into a box and draws it from first to last,
 * so the order in which layers are listed decides what covers what. No state outlives a call; each
 * stack is built anew.
 */
#include "Glyphs.h"

#include "PaintKit.h"
#include "Palette.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <numbers>

using namespace palette;

namespace {

using Layers = std::vector<GlyphLayer>;

const QColor kScreenBlue{0xcf, 0xe7, 0xfb};
const QColor kGold{0xe9, 0xc2, 0x5a};
const QColor kFold{0xd3, 0xdd, 0xe8};

QPainterPath Ellipse(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

// Turns about `centre`: since QTransform applies the latest call first, a point goes to the
// origin, is rotated and goes back. With y growing downwards a positive angle turns clockwise, so
// the -20 used for note heads lifts their right end.
QPainterPath Rotated(const QPainterPath& path, qreal degrees, QPointF centre)
{
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(degrees);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

// The centre is the point that stays put, so it decides where the shrunken shape ends up: (3, 21)
// keeps a handset in the lower left corner. Parts that belong together must be scaled about the
// same centre.
QPainterPath Scaled(const QPainterPath& path, qreal factor, QPointF centre)
{
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(factor, factor);
    transform.translate(-centre.x(), -centre.y());
    return transform.map(path);
}

// Each bend goes down by `step`, so the line ends at top + step * bends; an even number of bends
// brings it back to `x`. From (4.6, 6.5) with step 2, 6 bends and swing 1.8 it passes (2.8, 8.5)
// and (4.6, 10.5) and ends at (4.6, 18.5).
QPainterPath Zigzag(qreal x, qreal top, qreal step, int bends, qreal swing)
{
    QPainterPath path(QPointF(x, top));
    for (int i = 1; i <= bends; ++i)
        path.lineTo(x + ((i % 2) ? -swing : 0), top + step * i);
    return Stroked(path, 1.4);
}

// Shapes shared by several glyphs.

QPainterPath FolderBack() { return RoundedRect({2, 4.5, 9, 5}, 1.5).united(RoundedRect({2, 6.5, 20, 13.5}, 2)); }
// Shares its sides and its bottom at y 20 with FolderBack but begins at 9.5 instead of 6.5, which
// leaves the tab and a strip of the back visible above it.
QPainterPath FolderFront() { return RoundedRect({2, 9.5, 20, 10.5}, 2); }

QPainterPath Page() { return Polygon({{5, 2}, {14.5, 2}, {19, 6.5}, {19, 22}, {5, 22}}); }
QPainterPath PageFold() { return Polygon({{14.5, 2}, {14.5, 6.5}, {19, 6.5}}); }

QPainterPath Envelope() { return RoundedRect({2, 4.5, 19, 13.5}, 2); }
// An open V whose low point is at 11.5, the middle of an envelope from 2 to 21. It is stroked into
// an outline because layers are filled, and filling the bare V would give a solid triangle.
QPainterPath EnvelopeFlap()
{
    QPainterPath flap(QPointF(3.2, 6));
    flap.lineTo(11.5, 12.2);
    flap.lineTo(19.8, 6);
    return Stroked(flap, 1.5);
}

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
    // The columns lie at 9.7, 12 and 14.3, centred on the phone's middle, and the rows at 13.8,
    // 16.3 and 18.8, below the screen that ends at 11.2.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            keys.addEllipse(QPointF(9.7 + 2.3 * column, 13.8 + 2.5 * row), 0.75, 0.75);
    return keys;
}

// The outline spans 3 to 21 in both directions; Line1 and RecentCalls count on this when they
// shrink it about the corner at (3, 21).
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

// The hole is cut after the teeth are joined, so no tooth can reach into it. The sizes scale with
// `radius`, except for `hole` and the corner radius of 0.6, so a smaller gear needs a smaller hole
// passed in.
QPainterPath GearShape(qreal cx, qreal cy, qreal radius, qreal hole)
{
    QPainterPath gear = Circle(cx, cy, radius * 0.74);
    for (int tooth = 0; tooth < 8; ++tooth) {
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
    return shoulders.united(Circle(12, 8.2, 4.4));
}

QPainterPath SdCard() { return Polygon({{6, 2.5}, {15.5, 2.5}, {18.5, 5.5}, {18.5, 21.5}, {6, 21.5}}); }
QPainterPath SimShape() { return Polygon({{5, 2.5}, {14.5, 2.5}, {19, 7}, {19, 21.5}, {5, 21.5}}); }

// The second head is the first moved by 9 to the right and 2 up, and the beam climbs by the same
// 2, from 4.6 to 2.6. It spans 9.6 to 20.3, the outer edges of the two stems.
QPainterPath NoteShape()
{
    QPainterPath note = Rotated(Ellipse({4.5, 15, 6.6, 5}), -20, {7.8, 17.5});
    note = note.united(Rotated(Ellipse({13.5, 13, 6.6, 5}), -20, {16.8, 15.5}));
    note = note.united(QPainterPath(RoundedRect({9.6, 4.6, 1.7, 13.4}, 0.4)));
    note = note.united(RoundedRect({18.6, 2.6, 1.7, 13.4}, 0.4));
    note = note.united(Polygon({{9.6, 4.6}, {20.3, 2.6}, {20.3, 6.2}, {9.6, 8.2}}));
    return note;
}

QPainterPath Mountains() { return Polygon({{3, 19}, {9, 11}, {13, 16}, {15.5, 13.5}, {21, 19}}); }

QPainterPath PlayTriangle(qreal left, qreal top, qreal size)
{
    return Polygon({{left, top}, {left + size * 0.87, top + size / 2}, {left, top + size}});
}

// A round badge at the bottom-right corner with a white symbol.
constexpr qreal kBadgeX = 17.5;
constexpr qreal kBadgeY = 17.5;
constexpr qreal kBadgeR = 5.6;

// Must come after the glyph's own layers, because its white rim, 1.1 wide, cuts the disc free of
// them by painting over them. The symbol is neither moved nor scaled, so it has to be drawn around
// (17.5, 17.5) to begin with.
void AddBadge(Layers& layers, const QColor& colour, const QPainterPath& symbol)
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
// The points describe the arrow down, from 14 to a tip at 21. As 17.5 is midway, half a turn gives
// the arrow up in the same space.
QPainterPath BadgeArrow(bool down)
{
    QPainterPath arrow = Polygon({{17.5, 21}, {14.4, 17.6}, {16.5, 17.6}, {16.5, 14}, {18.5, 14}, {18.5, 17.6},
                                  {20.6, 17.6}});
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
// The full bell is shrunk to 0.4 about (12, 11.4), then that point is moved to (17.5, 17.7), close
// to the badge's centre. Bell and clapper are one path here because a symbol is a single layer.
QPainterPath BadgeBell() { return Scaled(Bell().united(Clapper()), 0.4, {12, 11.4}).translated(5.5, 6.3); }
QPainterPath BadgeAt() { return TextPath(QStringLiteral("@"), SansFont(9, QFont::Bold), {12, 12, 11, 11}); }

// The symbol decides about the badge: without one the folder stays plain and `badge` is not read,
// which is how Glyph::Folder can pass an empty colour.
Layers FolderWith(const QColor& badge, const QPainterPath& symbol)
{
    Layers layers{{FolderBack(), kAmber.darker(112)}, {FolderFront(), kAmber}};
    if (!symbol.isEmpty())
        AddBadge(layers, badge, symbol);
    return layers;
}

Layers EnvelopeWith(const QColor& body, const QColor& badge, const QPainterPath& symbol)
{
    Layers layers{{Envelope(), body}, {EnvelopeFlap(), kWhite, false}};
    AddBadge(layers, badge, symbol);
    return layers;
}

// `detail` is drawn without an outline and as given, so it must already fit the page, x 5 to 19
// and y 2 to 22.
Layers PageWith(const QPainterPath& detail, const QColor& colour)
{
    return {{Page(), kPage}, {PageFold(), kFold, false}, {detail, colour, false}};
}

QPainterPath TextLines()
{
    QPainterPath lines;
    for (qreal y : {9.5, 12.5, 15.5})
        lines.addRect(7.5, y, 9, 1.4);
    lines.addRect(7.5, 18.5, 6, 1.4);
    return lines;
}

QPainterPath Vibration()
{
    return Zigzag(4.6, 6.5, 2, 6, 1.8).united(Zigzag(19.4, 6.5, 2, 6, -1.8));
}

QPainterPath Slash(qreal width) { return Line({4, 3}, {20, 21}, width); }

} // namespace

// Returns a fresh stack, lowest layer first. A layer whose third value is false gets no outline
// from PaintGlyph, which suits details inside an outlined body.
std::vector<GlyphLayer> ColouredGlyph(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Back: {
        QPainterPath shaft(QPointF(19, 19.5));
        shaft.lineTo(19, 12.5);
        shaft.quadTo(19, 8.5, 15, 8.5);
        shaft.lineTo(9, 8.5);
        return {{Stroked(shaft, 3.4).united(Polygon({{3, 8.5}, {9.8, 3}, {9.8, 14}})), kBlue}};
    }
    case Glyph::Folder: return FolderWith({}, {});
    case Glyph::AudioFolder: return FolderWith(kPurple, BadgeNote());
    case Glyph::DownloadFolder: return FolderWith(kGreen, BadgeArrow(true));
    case Glyph::DocFolder: return FolderWith(kBlue, BadgeLines());
    case Glyph::BorderFolder: return FolderWith(kSlate, BadgeFrame());
    case Glyph::PictureFolder: return FolderWith(kTeal, BadgeMountain());
    case Glyph::VideoFolder: return FolderWith(kRed, BadgePlay());
    case Glyph::VoiceFolder: return FolderWith(kPink, BadgeMic());
    // PhoneMemory and Mobile share one picture, so a change here shows in both.
    case Glyph::PhoneMemory:
    case Glyph::Mobile:
        return {{CandyPhone(), kSlate}, {CandyScreen(), kScreenBlue, false}, {CandyKeys(), kWhite, false}};
    case Glyph::MemoryCard: {
        QPainterPath pins;
        for (qreal x : {8.0, 10.4, 12.8})
            pins.addRoundedRect(x, 3.8, 1.5, 3.6, 0.4, 0.4);
        return {{SdCard(), kIndigo}, {pins, kGold, false}, {RoundedRect({8, 10.5, 8.5, 8.5}, 1.2), kWhite, false}};
    }
    case Glyph::GreetingCard: {
        QPainterPath heart(QPointF(12, 16.8));
        heart.cubicTo(5.8, 12.6, 7.6, 6.6, 12, 9.4);
        heart.cubicTo(16.4, 6.6, 18.2, 12.6, 12, 16.8);
        heart.closeSubpath();
        return {{RoundedRect({3, 4.5, 18, 15}, 2), kPink}, {heart, kWhite, false}};
    }
    case Glyph::Others:
        return {{RoundedRect({3, 3, 8, 8}, 2), kBlue},
                {RoundedRect({13, 3, 8, 8}, 2), kAmber},
                {RoundedRect({3, 13, 8, 8}, 2), kGreen},
                {RoundedRect({13, 13, 8, 8}, 2), kPink}};
    case Glyph::Picture: {
        const QPainterPath inner = RoundedRect({3, 5, 18, 14}, 1.2);
        return {{RoundedRect({2, 4, 20, 16}, 2), QColor(0x6c, 0xb6, 0xee)},
                {Mountains().intersected(inner), kGreen, false},
                {Circle(16.6, 8.6, 1.9), QColor(0xff, 0xd1, 0x4d), false}};
    }
    case Glyph::Audio: return {{NoteShape(), kPurple}};
    case Glyph::VoiceRecord: {
        QPainterPath holder(QPointF(5.6, 10));
        // A cubic does not reach its control points: this one sinks to about 16.45 rather than
        // 18.6. With a stroke of 2 it still overlaps the stem, which starts at 16.6.
        holder.cubicTo(5.6, 18.6, 18.4, 18.6, 18.4, 10);
        const QPainterPath stand = Stroked(holder, 2)
                                       .united(RoundedRect({11, 16.6, 2, 4}, 0.5))
                                       .united(RoundedRect({7.5, 20, 9, 2.2}, 1.1));
        QPainterPath grille;
        for (qreal y : {5.6, 8.1, 10.6})
            grille.addRoundedRect(10, y, 4, 1, 0.5, 0.5);
        return {{stand, kSlate}, {RoundedRect({8.5, 2, 7, 12.5}, 3.5), kPink}, {grille, WithAlpha(kWhite, 210), false}};
    }
    case Glyph::Video: return {{RoundedRect({2, 5, 20, 14}, 2.5), kRed}, {PlayTriangle(9.6, 8.2, 7.6), kWhite, false}};
    case Glyph::TextFile: return PageWith(TextLines(), kBlue);
    case Glyph::UnknownFile:
        return PageWith(TextPath(QStringLiteral("?"), SansFont(13, QFont::Black), {5, 6, 14, 15}), kOrange);
    case Glyph::Journal: {
        QPainterPath rings;
        for (qreal y : {5.5, 9.5, 13.5, 17.5})
            rings.addEllipse(QPointF(6.8, y), 0.95, 0.95);
        return {{RoundedRect({5, 2, 15, 20}, 2), kIndigo},
                {RoundedRect({5, 2, 3.6, 20}, 1.5), kIndigo.darker(125), false},
                {rings, kWhite, false},
                {RoundedRect({10.5, 5.5, 7, 4}, 0.8), kWhite, false}};
    }
    case Glyph::Find:
        return {{Circle(10, 10, 4.7), QColor(0xd9, 0xee, 0xfc), false},
                {Line({15.2, 15.2}, {20.6, 20.6}, 3.6), kSlate},
                {Circle(10, 10, 7.2).subtracted(Circle(10, 10, 4.7)), kBlue}};
    case Glyph::Inbox: return EnvelopeWith(kBlue, kGreen, BadgeArrow(true));
    case Glyph::Outbox: return EnvelopeWith(kBlue, kOrange, BadgeArrow(false));
    case Glyph::NewMessage: return EnvelopeWith(kBlue, kGreen, BadgePlus());
    case Glyph::Email: return EnvelopeWith(kTeal, kBlue, BadgeAt());
    case Glyph::Drafts: {
        Layers layers = PageWith(TextLines(), kBlue);
        // A pencil at 45 degrees: both long sides advance by 8.2 in x and in y. The tip reuses two
        // of these corners, so the pieces meet without a gap.
        const QPainterPath body = Polygon({{11.6, 19.4}, {19.8, 11.2}, {22.4, 13.8}, {14.2, 22}});
        layers.push_back({body, kAmber});
        layers.push_back({Polygon({{11.6, 19.4}, {14.2, 22}, {10.4, 23.2}}), kSlate});
        return layers;
    }
    case Glyph::Ring: return {{Clapper(), kBlue.darker(120)}, {Bell(), kBlue}};
    case Glyph::Bell: return {{Clapper(), kWhite}, {Bell(), kWhite}};
    case Glyph::Vibrate:
        return {{RoundedRect({8, 3, 8, 18}, 2), kPurple},
                {RoundedRect({9.5, 5, 5, 8}, 0.7), kScreenBlue, false},
                {Vibration(), kPurple, false}};
    case Glyph::Silent:
        // The wide white slash has to precede the red one; it clears a margin of 1.1 on each side
        // so that the red stands off the bell.
        return {{Clapper(), kSlate.darker(115)}, {Bell(), kSlate}, {Slash(4.4), kWhite, false}, {Slash(2.2), kRed, false}};
    case Glyph::VibrateThenRing: {
        // The phone sits one unit left of Vibrate's and has a zigzag on its left only, as the
        // badge takes up the lower right.
        Layers layers{{RoundedRect({7, 2.5, 8, 16}, 2), kTeal},
                      {RoundedRect({8.5, 4.5, 5, 7}, 0.7), kScreenBlue, false},
                      {Zigzag(3.8, 5, 2, 6, 1.7), kTeal, false}};
        AddBadge(layers, kAmber, BadgeBell());
        return layers;
    }
    case Glyph::RingAndVibrate: {
        const QPointF centre(12, 11.4);
        return {{Scaled(Clapper(), 0.78, centre), kOrange.darker(120)},
                {Scaled(Bell(), 0.78, centre), kOrange},
                {Zigzag(2.8, 6.5, 2, 6, 1.6).united(Zigzag(21.2, 6.5, 2, 6, -1.6)), kOrange, false}};
    }
    case Glyph::Sliders: {
        QPainterPath tracks;
        for (qreal x : {6.0, 12.0, 18.0})
            tracks.addRoundedRect(x - 0.8, 3.5, 1.6, 17, 0.8, 0.8);
        QPainterPath knobs;
        knobs.addRoundedRect(3.5, 12.2, 5, 3.6, 1.2, 1.2);
        knobs.addRoundedRect(9.5, 6.2, 5, 3.6, 1.2, 1.2);
        knobs.addRoundedRect(15.5, 14.2, 5, 3.6, 1.2, 1.2);
        return {{tracks, kSlate, false}, {knobs, kTeal}};
    }
    case Glyph::Palette: {
        // Both circles are cut out of the board, so whatever lies behind the glyph shows through
        // the hole and the notch. They stay about 0.3 apart; enlarging either by more would join
        // them.
        const QPainterPath board =
            Ellipse({2.5, 4, 19, 16}).subtracted(Circle(15.8, 15.6, 2.2)).subtracted(Circle(21.5, 15, 3.2));
        return {{board, QColor(0xf3, 0xdc, 0xb2)},
                {Circle(7.6, 9.8, 1.9), kRed, false},
                {Circle(11.8, 7.6, 1.9), kBlue, false},
                {Circle(16.2, 8.6, 1.9), kGreen, false},
                {Circle(7.4, 14.6, 1.9), kAmber, false}};
    }
    case Glyph::Globe: {
        const QPainterPath globe = Circle(12, 12, 9.2);
        QPainterPath lines = Stroked(Ellipse({8, 2.8, 8, 18.4}), 1.1);
        lines = lines.united(Line({2, 12}, {22, 12}, 1.1, Qt::FlatCap));
        lines = lines.united(Line({2, 7.6}, {22, 7.6}, 1.1, Qt::FlatCap));
        lines = lines.united(Line({2, 16.4}, {22, 16.4}, 1.1, Qt::FlatCap));
        return {{globe, kBlue}, {lines.intersected(Circle(12, 12, 8.6)), WithAlpha(kWhite, 220), false}};
    }
    case Glyph::Handset: return {{Handset(), kGreen}};
    case Glyph::Gear: return {{GearShape(12, 12, 10, 3.2), kSlate}};
    case Glyph::Person:
        return {{RoundedRect({0.5, 0.5, 23, 23}, 4), QColor(0xd8, 0xe6, 0xf3)},
                {PersonShape().intersected(RoundedRect({0.5, 0.5, 23, 23}, 4)), kBlue.lighter(115), false}};
    case Glyph::SimCard: {
        QPainterPath chipLines;
        chipLines.addRect(8, 12.6, 8, 0.8);
        chipLines.addRect(8, 15.4, 8, 0.8);
        chipLines.addRect(11.6, 10, 0.8, 8);
        return {{SimShape(), kGreen}, {RoundedRect({8, 10, 8, 8}, 1.2), kGold}, {chipLines, kGold.darker(135), false}};
    }
    case Glyph::Pinyin:
        return {{RoundedRect({1.5, 1.5, 21, 21}, 4), kAccent},
                {TextPath(QStringLiteral("拼"), SansFont(15, QFont::Bold), {1.5, 1.5, 21, 21}), kWhite, false}};
    case Glyph::Dictionary: {
        QPainterPath tick(QPointF(7, 12.4));
        tick.lineTo(10, 15.4);
        tick.lineTo(15.4, 8.6);
        return {{RoundedRect({3.5, 2.5, 17, 19}, 2), kOrange},
                {RoundedRect({3.5, 2.5, 3.4, 19}, 1.5), kOrange.darker(125), false},
                {Stroked(tick, 2.2), kWhite, false}};
    }
    case Glyph::Details:
        return {{Circle(12, 12, 9.5), kBlue},
                {Circle(12, 7.3, 1.7).united(RoundedRect({10.6, 10, 2.8, 8.4}, 1.2)), kWhite, false}};
    case Glyph::Line1:
        return {{Scaled(Handset(), 0.72, {3, 21}), kWhite},
                {TextPath(QStringLiteral("1"), SansFont(11, QFont::Black), {12, 1, 11, 12}), kWhite}};
    default: return TileGlyph(glyph, TileHue(glyph));  // a main-menu glyph in its tile's colour
    }
}

// Its cases match those of TileGlyph, so a new tile glyph needs an entry in both: left out here it
// gets the accent colour, left out there it has no layers and draws nothing.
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

// The details take the tile's colour, a little darkened, so on a tile of that colour they look cut
// out of the white body.
std::vector<GlyphLayer> TileGlyph(Glyph glyph, const QColor& tile)
{
    const QColor detail = tile.darker(108);
    switch (glyph) {
    case Glyph::Toolbox: {
        QPainterPath handle(QPointF(8.5, 9.5));
        handle.lineTo(8.5, 5.8);
        handle.lineTo(15.5, 5.8);
        handle.lineTo(15.5, 9.5);
        QPainterPath seam;
        seam.addRect(3, 13.4, 18, 1.2);
        // The handle's ends at 9.5 lie inside the box, whose top is at 8.8, so the union has no
        // gap.
        return {{Stroked(handle, 2, Qt::FlatCap, Qt::RoundJoin).united(RoundedRect({3, 8.8, 18, 11.6}, 2)), kWhite},
                {seam, detail, false},
                {RoundedRect({10.3, 11.6, 3.4, 4.4}, 0.8), detail, false}};
    }
    case Glyph::Gear: return {{GearShape(12, 12, 10, 3.4), kWhite}};
    case Glyph::Radio: {
        QPainterPath dial;
        for (qreal y : {11.6, 14.2, 16.8})
            dial.addRoundedRect(14.2, y, 4.6, 1.3, 0.6, 0.6);
        return {{RoundedRect({3, 8, 18, 13}, 2.5).united(Line({6.5, 8}, {17.5, 2.8}, 1.6)), kWhite},
                {Circle(8.6, 14.5, 3.7).subtracted(Circle(8.6, 14.5, 1.3)), detail, false},
                {dial, detail, false}};
    }
    case Glyph::FileManager:
        // Both parts are white, so the back is made translucent to tell it from the front.
        return {{FolderBack(), WithAlpha(kWhite, 200)}, {FolderFront(), kWhite}};
    case Glyph::Contacts: return {{PersonShape(), kWhite}};
    case Glyph::Multimedia:
        return {{Circle(12, 12, 9.6), kWhite}, {PlayTriangle(9.6, 7.2, 9.6), detail, false}};
    case Glyph::Messages: {
        QPainterPath dots;
        for (qreal x : {8.0, 12.0, 16.0})
            dots.addEllipse(QPointF(x, 10.5), 1.4, 1.4);
        return {{RoundedRect({3, 3.5, 18, 13.5}, 4).united(Polygon({{6.5, 15}, {6.5, 21}, {12.5, 16}})), kWhite},
                {dots, detail, false}};
    }
    case Glyph::AlarmClock: {
        // Both hands start at the face's centre, (12, 13.2); the bells and legs are placed evenly
        // about x 12.
        QPainterPath hands = Line({12, 13.2}, {12, 8.6}, 1.7).united(Line({12, 13.2}, {15.2, 14.8}, 1.7));
        const QPainterPath legs = Line({7.4, 19.2}, {5.6, 21.4}, 1.8).united(Line({16.6, 19.2}, {18.4, 21.4}, 1.8));
        const QPainterPath bells = Circle(5.6, 5.4, 3.2).united(Circle(18.4, 5.4, 3.2));
        return {{bells.united(legs).united(Circle(12, 13.2, 8.2)), kWhite},
                {Stroked(Circle(12, 13.2, 6.6), 0.9), WithAlpha(detail, 120), false},
                {hands, detail, false}};
    }
    case Glyph::Calculator: {
        QPainterPath keys;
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
        return {{RoundedRect({2.5, 7, 19, 13}, 2.5).united(RoundedRect({8, 4.5, 8, 4}, 1.5)), kWhite},
                {Circle(12, 13.5, 4.7).subtracted(Circle(12, 13.5, 2.6)), detail, false},
                {RoundedRect({17, 9, 2.6, 1.7}, 0.6), detail, false}};
    case Glyph::RecentCalls: {
        const QPainterPath clockHands = Line({17, 6.6}, {17, 4.4}, 1.2).united(Line({17, 6.6}, {18.6, 7.6}, 1.2));
        // The clock lies over the handset, and both are white; the ring in the detail colour is
        // what separates them.
        return {{Scaled(Handset(), 0.86, {3, 21}), kWhite},
                {Circle(17, 6.6, 5), kWhite},
                {Stroked(Circle(17, 6.6, 5), 1.2), detail, false},
                {clockHands, detail, false}};
    }
    default: return {};
    }
}

// Fits the grid into the shorter side of `box` and centres it: a box 48 by 72 gives a scale of 2
// and a drawing 48 square, with 12 free above and below. The painter's state is saved first and
// restored last, so the caller's transform, pen and brush survive.
void PaintGlyph(QPainter& painter, const std::vector<GlyphLayer>& layers, const QRectF& box, GlyphFinish finish)
{
    const qreal scale = std::min(box.width(), box.height()) / 24.0;
    painter.save();
    Smooth(painter);
    painter.translate(box.center().x() - 12 * scale, box.center().y() - 12 * scale);
    painter.scale(scale, scale);
    for (const GlyphLayer& layer : layers) {
        // The bounds are in grid units, like the path, so each layer's gradient runs over that
        // layer's own height.
        const QRectF bounds = layer.path.boundingRect();
        if (finish == GlyphFinish::Shaded && layer.outlined)
            painter.setBrush(Vertical(bounds.top(), bounds.bottom(), layer.colour.lighter(114), layer.colour.darker(104)));
        else
            painter.setBrush(layer.colour);
        // The pen is widened by the painter's scale: at scale 1 it is 1 unit, at 2.8 it is 0.5
        // units, which comes out as 1.4. darker(100) leaves the colour as it is, so a flat outline
        // only thickens the shape.
        if (layer.outlined)
            painter.setPen(QPen(layer.colour.darker(finish == GlyphFinish::Shaded ? 145 : 100), 1.0 / std::max(1.0, scale / 1.4)));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(layer.path);
    }
    painter.restore();
}

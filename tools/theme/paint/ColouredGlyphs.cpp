/*
 * Turns a Glyph value into the stack of coloured shapes that draws it, laid out on a 24 x 24 grid.
 * ColouredGlyph picks the recipe: folders, envelopes and pages start from a base built by the
 * helpers, while the rest list their layers in place. Order matters, because PaintGlyph draws the
 * vector from first to last and a later layer covers an earlier one. A glyph without a case goes
 * on to TileGlyph, which returns an empty stack for one it does not know either.
 */
#include "Glyphs.h"

#include "GlyphBadges.h"
#include "GlyphShapes.h"
#include "PaintKit.h"
#include "Palette.h"

using namespace badges;
using namespace palette;
using namespace shapes;

namespace {

using Layers = std::vector<GlyphLayer>;

const QColor kScreenBlue{0xcf, 0xe7, 0xfb};
const QColor kGold{0xe9, 0xc2, 0x5a};
const QColor kFold{0xd3, 0xdd, 0xe8};

// An empty symbol leaves the folder plain, and the badge colour is then not read; Glyph::Folder
// relies on this by passing two empty values. The back is drawn first, in a darker amber, and
// shows above y 9.5, where the front begins.
Layers FolderWith(const QColor& badge, const QPainterPath& symbol)
{
    Layers layers{{FolderBack(), kAmber.darker(112)}, {FolderFront(), kAmber}};
    if (!symbol.isEmpty())
        AddBadge(layers, badge, symbol);
    return layers;
}

// Unlike FolderWith, this adds the badge without testing the symbol, so an empty path would still
// give a blank disc. The badge goes last to lie over the envelope's lower right corner.
Layers EnvelopeWith(const QColor& body, const QColor& badge, const QPainterPath& symbol)
{
    Layers layers{{Envelope(), body}, {EnvelopeFlap(), kWhite, false}};
    AddBadge(layers, badge, symbol);
    return layers;
}

// The fold's long side lies on the page's cut corner, so moving one means moving the other. The
// detail comes last, in grid coordinates of its own; nothing here fits or clips it to the page.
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

// The two zigzags mirror each other about x = 12: 4.6 and 19.4 add up to 24, and the opposite
// signs of the swing send both outwards, to 2.8 and 21.2.
QPainterPath Vibration()
{
    return Zigzag(4.6, 6.5, 2, 6, 1.8).united(Zigzag(19.4, 6.5, 2, 6, -1.8));
}

// Silent draws this twice, a white 4.4 under a red 2.2, which leaves a white margin of 1.1 on
// either side of the red.
QPainterPath Slash(qreal width) { return Line({4, 3}, {20, 21}, width); }

} // namespace

std::vector<GlyphLayer> ColouredGlyph(Glyph glyph)
{
    switch (glyph) {
    // The shaft ends at x 9, inside the head whose base is at 9.8, and both are united into one
    // path, so no outline is drawn across the joint.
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
        // The heart starts at its lower tip, climbs the left side to the notch at (12, 9.4) and
        // returns down the right with mirrored control points.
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
        // Clipping to the inner frame rounds the mountains' two bottom corners and leaves a border
        // one unit wide round the picture.
        const QPainterPath inner = RoundedRect({3, 5, 18, 14}, 1.2);
        return {{RoundedRect({2, 4, 20, 16}, 2), QColor(0x6c, 0xb6, 0xee)},
                {Mountains().intersected(inner), kGreen, false},
                {Circle(16.6, 8.6, 1.9), QColor(0xff, 0xd1, 0x4d), false}};
    }
    case Glyph::Audio: return {{NoteShape(), kPurple}};
    case Glyph::VoiceRecord: {
        QPainterPath holder(QPointF(5.6, 10));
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
    // The ring's hole has the same radius as the tinted glass, 4.7, so the ring can be drawn last
    // without hiding it.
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
        // The pencil's tip shares the edge from (11.6, 19.4) to (14.2, 22) with this body, so the
        // two polygons have to move together.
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
        return {{Clapper(), kSlate.darker(115)}, {Bell(), kSlate}, {Slash(4.4), kWhite, false}, {Slash(2.2), kRed, false}};
    case Glyph::VibrateThenRing: {
        Layers layers{{RoundedRect({7, 2.5, 8, 16}, 2), kTeal},
                      {RoundedRect({8.5, 4.5, 5, 7}, 0.7), kScreenBlue, false},
                      {Zigzag(3.8, 5, 2, 6, 1.7), kTeal, false}};
        AddBadge(layers, kAmber, BadgeBell());
        return layers;
    }
    case Glyph::RingAndVibrate: {
        // One centre for both scalings keeps the clapper under the bell. The bell's lip shrinks
        // from 4..20 to 5.76..18.24, which clears the zigzags on both sides.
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
        // The grid lines become one path before they are filled, so the translucent white does not
        // build up where they cross. Their ends overshoot the disc and are clipped at radius 8.6,
        // inside the rim at 9.2.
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
        // Shrinking about the lower left corner (3, 21) makes the handset span x 3 to about 16 and
        // y about 8 to 21, which leaves the upper right for the digit.
        return {{Scaled(Handset(), 0.72, {3, 21}), kWhite},
                {TextPath(QStringLiteral("1"), SansFont(11, QFont::Black), {12, 1, 11, 12}), kWhite}};
    // Glyph::Gear never gets here, as its own case above returns a slate wheel.
    default: return TileGlyph(glyph, TileHue(glyph));  // a main-menu glyph in its tile's colour
    }
}

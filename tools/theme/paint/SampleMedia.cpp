/*
 * Paints the sample theme's radio and audio previews, the controller band, the five-way key and
 * the progress meter. The painters of the two previews, the band and the meter create an image of
 * the size in the picture entry, turn on smoothing and lay their shapes from back to front, so a
 * later shape covers an earlier one. The small helpers draw with the painter they are given or
 * return a path to fill. The audio preview and the meter painter share geometry: both take the bar
 * height from the same meter picture and centre it in the cap alike, so the filled bar lands on
 * the empty groove.
 */
#include "FiveWayGeometry.h"
#include "FiveWayKey.h"
#include "Glyphs.h"
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "SampleLayout.h"
#include "Variants.h"

#include <QPainter>
#include <QRadialGradient>

#include <vector>

using namespace palette;

namespace {

const QColor kRadioTop{0x0c, 0x1c, 0x34};
const QColor kRadioBottom{0x15, 0x30, 0x55};
const QColor kMusicTop{0x15, 0x17, 0x3a};
const QColor kMusicBottom{0x1d, 0x2c, 0x56};
const QColor kPadLight{0xf5, 0xf8, 0xfb};
const QColor kPadDark{0xc3, 0xd0, 0xdd};
const QColor kPadEdge{0x86, 0x9b, 0xb0};

// Scatters faint dots with a small generator started from the seed, which fixes the sequence of
// numbers drawn. Alpha runs from 40 to 149 and each radius is 0.6, 0.85 or 1.1. Centres may fall
// right on the edge of the area, so a dot can spill about a pixel over it. The pen is left off and
// the brush changed.
void Stars(QPainter& painter, const QRectF& area, int count, unsigned seed)
{
    painter.setPen(Qt::NoPen);
    unsigned state = seed;
    auto next = [&state] {
        // Unsigned arithmetic wraps at overflow by definition, and the generator relies on that.
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short periods, so the low eight are
        // dropped and the next sixteen used. The result is 0 to 65535, which the division by
        // 65535.0 maps to 0 to 1.
        return (state >> 8) & 0xffff;
    };
    for (int i = 0; i < count; ++i) {
        const qreal x = area.left() + area.width() * (next() / 65535.0);
        const qreal y = area.top() + area.height() * (next() / 65535.0);
        const int alpha = 40 + int(next() % 110);
        painter.setBrush(WithAlpha(kWhite, alpha));
        painter.drawEllipse(QPointF(x, y), 0.6 + (next() % 3) * 0.25, 0.6 + (next() % 3) * 0.25);
    }
}

// A tuning dial: ticks every 0.5 MHz from 88 to 108, labels every 4 MHz, the needle at 94.6.
void Dial(QPainter& painter, qreal left, qreal right, qreal baseline)
{
    const qreal span = right - left;
    // Maps the 20 MHz band linearly onto the width: 94.6 gives 6.6 / 20, so the needle stands at
    // 33% of the span.
    auto at = [&](qreal mhz) { return left + span * (mhz - 88.0) / 20.0; };
    painter.setPen(Qt::NoPen);
    for (int step = 0; step <= 40; ++step) {
        const qreal mhz = 88.0 + step * 0.5;
        const bool major = step % 4 == 0;
        // Steps are half a megahertz, so step 4 is 90 MHz with a tick of 10, step 2 is 89 MHz with
        // a tick of 6, and step 1 is 88.5 MHz with a tick of 4. The long ticks come every 2 MHz,
        // so every second one carries a label.
        const qreal length = major ? 10 : (step % 2 == 0 ? 6 : 4);
        painter.setBrush(WithAlpha(kWhite, major ? 200 : 110));
        painter.drawRect(QRectF(at(mhz) - 0.5, baseline - length, 1, length));
    }
    painter.setBrush(WithAlpha(kWhite, 60));
    painter.drawRect(QRectF(left, baseline, span, 1));
    painter.setFont(SansFont(9));
    painter.setPen(WithAlpha(kWhite, 170));
    for (int mhz = 88; mhz <= 108; mhz += 4)
        painter.drawText(QRectF(at(mhz) - 12, baseline + 3, 24, 11), Qt::AlignCenter, QString::number(mhz));
    const qreal needle = at(94.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(kWarm, 70));
    // A soft band 6 wide goes down first as the glow; the needle, 2 wide, is then drawn on the
    // same centre line.
    painter.drawRoundedRect(QRectF(needle - 3, baseline - 26, 6, 30), 3, 3);
    painter.setBrush(kWarm);
    painter.drawRoundedRect(QRectF(needle - 1, baseline - 24, 2, 27), 1, 1);
}

// Draws three arcs over a mast whose tip is the given centre. The radii are 17, 26 and 35, and
// alpha falls from 155 through 110 to 65, so the waves fade outwards. The mast reaches 34 below
// the centre.
void RadioWaves(QPainter& painter, QPointF centre)
{
    painter.setBrush(Qt::NoBrush);
    for (int ring = 1; ring <= 3; ++ring) {
        painter.setPen(QPen(WithAlpha(kAccentLight, 200 - ring * 45), 2.2, Qt::SolidLine, Qt::RoundCap));
        const qreal r = 8 + ring * 9;
        const QRectF arc(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 30 and sweeping 120 ends at 150, which is symmetric about straight up.
        painter.drawArc(arc, 30 * 16, 120 * 16);
    }
    // The mast.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kWhite);
    painter.drawEllipse(centre, 4, 4);
    painter.setBrush(WithAlpha(kWhite, 220));
    painter.drawPath(Polygon({{centre.x() - 2, centre.y() + 3}, {centre.x() + 2, centre.y() + 3},
                              {centre.x() + 9, centre.y() + 34}, {centre.x() - 9, centre.y() + 34}}));
}

// Builds a triangle with its tip one size ahead of the centre and its base half a size behind, two
// sizes wide. The direction should have length 1, as its length scales the shape too. For (0, -1)
// the side vector is (1, 0), so the tip points up and the base lies level.
QPainterPath Arrow(QPointF centre, QPointF direction, qreal size)
{
    const QPointF side(-direction.y(), direction.x());
    return Polygon({centre + direction * size, centre - direction * size * 0.5 + side * size,
                    centre - direction * size * 0.5 - side * size});
}

// Returns the symbol as a single closed shape about the centre, reaching at most 6.5 sideways.
// Kinds other than 0 and 1 give the next symbol.
QPainterPath Transport(int kind, QPointF centre)
{
    const qreal s = 5;
    const QPointF c = centre;
    switch (kind) {
    case 0:  // previous
        // The bar ends 0.1 past the tip of the triangle. Uniting the parts keeps that overlap
        // filled, where the default odd-even fill of separate outlines would leave a gap there.
        return RoundedRect({c.x() - s - 1.5, c.y() - s, 1.6, 2 * s}, 0.5)
            .united(Polygon({{c.x() - s, c.y()}, {c.x(), c.y() - s}, {c.x(), c.y() + s}}))
            .united(Polygon({{c.x(), c.y()}, {c.x() + s, c.y() - s}, {c.x() + s, c.y() + s}}));
    case 1:  // play
        return Polygon({{c.x() - s * 0.7, c.y() - s * 1.1}, {c.x() + s * 1.1, c.y()}, {c.x() - s * 0.7, c.y() + s * 1.1}});
    default:  // next
        return RoundedRect({c.x() + s - 0.1, c.y() - s, 1.6, 2 * s}, 0.5)
            .united(Polygon({{c.x() + s, c.y()}, {c.x(), c.y() - s}, {c.x(), c.y() + s}}))
            .united(Polygon({{c.x(), c.y()}, {c.x() - s, c.y() - s}, {c.x() - s, c.y() + s}}));
    }
}

} // namespace

// Horizontal places follow the width, but the mast, dial and tag sit at fixed heights. The tag
// ends at 184, so a shorter picture would cut it off.
QImage PaintRadioPreview(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.fillRect(image.rect(), Vertical(0, h, kRadioTop, kRadioBottom));
    // Past its radius a gradient goes on with its last colour, here fully transparent, so filling
    // the whole picture leaves the far corners as they were.
    QRadialGradient glow(QPointF(w / 2, h * 0.3), w * 0.55);
    glow.setColorAt(0, WithAlpha(kNightGlow, 170));
    glow.setColorAt(1, WithAlpha(kNightGlow, 0));
    painter.fillRect(image.rect(), glow);
    Stars(painter, QRectF(0, 0, w, h * 0.5), 34, 7);
    RadioWaves(painter, QPointF(w / 2, 48));
    Dial(painter, 18, w - 18, 142);
    // A stereo tag on the right of the dial.
    painter.setPen(QPen(WithAlpha(kAccentLight, 200), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(w - 64, 170, 44, 14), 3, 3);
    painter.setFont(SansFont(9, QFont::Bold));
    painter.drawText(QRectF(w - 64, 170, 44, 14), Qt::AlignCenter, QStringLiteral("STEREO"));
    return image;
}

QImage PaintAudioPreview(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.fillRect(image.rect(), Vertical(0, h, kMusicTop, kMusicBottom));
    Stars(painter, QRectF(0, 0, w, h * 0.8), 20, 11);

    // The cover: a glowing square with a vinyl record peeking out.
    const QRectF cover(72, 14, 96, 96);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Qt::black, 80));
    painter.drawRoundedRect(cover.translated(0, 4), 8, 8);
    painter.setBrush(QColor(0x10, 0x12, 0x18));
    // The disc is centred 4 past the cover's right edge with radius 42, so 46 pixels show once the
    // cover is painted over the rest. It has to come before the cover.
    painter.drawEllipse(QPointF(cover.right() + 4, cover.center().y()), 42, 42);
    painter.setBrush(Qt::NoBrush);
    for (int groove = 0; groove < 5; ++groove) {
        painter.setPen(QPen(WithAlpha(kWhite, 18), 1));
        // The radii are 36, 30, 24, 18 and 12.
        painter.drawEllipse(QPointF(cover.right() + 4, cover.center().y()), 36.0 - groove * 6, 36.0 - groove * 6);
    }
    QLinearGradient art(cover.topLeft(), cover.bottomRight());
    art.setColorAt(0, QColor(0xff, 0x8a, 0xb8));
    art.setColorAt(0.55, QColor(0xa0, 0x62, 0xe8));
    art.setColorAt(1, QColor(0x3c, 0x52, 0xd9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(art);
    painter.drawRoundedRect(cover, 8, 8);
    // The clip keeps the highlight circle inside the rounded corners of the cover. Restoring
    // afterwards lifts it, so it can't cut the shapes drawn later.
    painter.save();
    painter.setClipPath(RoundedRect(cover, 8));
    painter.setBrush(WithAlpha(kWhite, 36));
    painter.drawEllipse(QPointF(cover.left() + 14, cover.top() + 10), 46, 46);
    painter.restore();
    std::vector<GlyphLayer> note = ColouredGlyph(Glyph::Audio);
    for (GlyphLayer& layer : note) {
        layer.colour = WithAlpha(kWhite, 235);
        layer.outlined = false;
    }
    PaintGlyph(painter, note, cover.adjusted(22, 22, -22, -22), GlyphFinish::Flat);

    // The empty groove of the progress meter; the meter pictures fill it.
    const int top = layout::kDisplayTop + layout::HeaderHeight() + layout::SubHeaderHeight();
    // The layout positions are in phone coordinates, while this picture starts at the display's
    // left edge and below the two headers. Hence the offsets subtracted below.
    const QSize fill = layout::PictureSize("meter01_filled_segment_std");
    const QSize cap = layout::PictureSize("meter02_filled_finish_std");
    // The cap is placed at the meter's top and the thinner bar centred in it. If the cap were 4
    // taller than the fill, the groove would start 2 lower than the cap. PaintMeter centres its
    // bar by the same sum.
    const qreal grooveTop = layout::kMeterTop + (cap.height() - fill.height()) / 2.0 - top;
    const qreal grooveLeft = layout::kMeterStartLeft - layout::kDisplayLeft;
    // The groove ends at the right edge of the finish cap, so the cap's width is added to its left
    // position.
    const qreal grooveRight = layout::kMeterFinishLeft + cap.width() - layout::kDisplayLeft;
    painter.setBrush(WithAlpha(kWhite, 48));
    painter.drawRoundedRect(QRectF(grooveLeft, grooveTop, grooveRight - grooveLeft, fill.height()), fill.height() / 2.0,
                            fill.height() / 2.0);
    return image;
}

QImage PaintControllerBand(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, kBarTop.lighter(112), kBarBottom));
    painter.fillRect(0, 0, w, 1, QColor(0x5a, 0x6e, 0x83));
    painter.fillRect(0, 1, w, 1, WithAlpha(kWhite, 16));
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(kWhite, 190));
    const qreal y = h / 2.0;
    // The symbols are centred 86, 56 and 26 pixels from the right edge, in the order previous,
    // play, next.
    for (int kind = 0; kind < 3; ++kind)
        painter.drawPath(Transport(kind, QPointF(w - 86 + kind * 30, y)));
    return image;
}

QImage PaintFiveWay(const ThemePicture& picture)
{
    // The named fields must stay in the order in which the structure declares them, or the
    // initializer doesn't compile.
    return PaintFiveWayKey(picture, {.innerShare = 0.2,
                                     .litOuterInset = 0.5,
                                     .litInnerInset = 1,
                                     .ringEdge = kPadEdge,
                                     .ring = {kPadLight, kPadDark},
                                     .seams = false,
                                     .markReach = 0.66,
                                     .mark = kInkSoft,
                                     .armMark = [](int part, QPointF at, qreal size) {
                                         // Each arm's arrow points the way PartDirection gives for
                                         // that part, and its size is 7% of the size handed in.
                                         return Arrow(at, PartDirection(part), size * 0.07);
                                     },
                                     .centreEdge = kPadEdge,
                                     .centre = {kWhite, QColor(0xdc, 0xe5, 0xee)},
                                     .litCentre = {kAccentLight, kAccentDark},
                                     .centreMark = {}});
}

// Paints one of three pieces by the art value. The fill covers its whole picture and returns
// early; a cap paints only a band through its middle. An art value other than fill or start is
// painted as the finish cap.
QImage PaintMeter(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.setPen(Qt::NoPen);
    if (picture.art == Art::MeterFill) {
        painter.fillRect(QRectF(0, 0, w, h), Vertical(0, h, kAccentLight, kAccent));
        painter.fillRect(QRectF(0, 0, w, 1), WithAlpha(kWhite, 120));
        return image;
    }
    // The caps are as tall as the meter plus a margin; the bar runs through their middle.
    const qreal bar = layout::PictureSize("meter01_filled_segment_std").height();
    const QRectF band(0, (h - bar) / 2, w, bar);
    if (picture.art == Art::MeterStart) {
        painter.setBrush(Vertical(band.top(), band.bottom(), kAccentLight, kAccent));
        // The shape is twice as wide as the picture, so its right end falls outside and is cut
        // off. The cap is then round on the left and meets the fill with a straight edge. This
        // holds while half the bar height is no more than the picture's width.
        painter.drawRoundedRect(QRectF(band.left(), band.top(), w * 2, bar), bar / 2, bar / 2);
    } else {
        painter.setBrush(WithAlpha(kWhite, 90));
        // The mirror case: the shape starts one width left of the picture, so only its right end
        // shows as round.
        painter.drawRoundedRect(QRectF(band.right() - w * 2, band.top(), w * 2, bar), bar / 2, bar / 2);
    }
    return image;
}

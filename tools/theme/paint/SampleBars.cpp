/*
 * Paints the page background and the bars, menus, popups, tabs and status indicators around it.
 * Each painter starts from a transparent picture of the entry's size, lays a base and then adds
 * highlights and edge lines over it, so later fills deliberately cover earlier ones. Signal and
 * battery build their shapes as paths and send them through one shared helper, which adds a shadow
 * on the idle screen; status icons take glyph layers and make their own shadow. The entry's art
 * and variant, with a level for the indicators, choose between looks.
 */
#include "Glyphs.h"
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "Variants.h"

#include <QPainter>
#include <QRadialGradient>

using namespace palette;

namespace {

const QColor kHairline{0xc0, 0xd0, 0xe0};
const QColor kShadowInk{0x05, 0x0c, 0x14};

QImage Blank(const ThemePicture& picture) { return NewPicture(picture.width, picture.height); }

// A glyph in the status bar's colour: ink over the header, white with a soft shadow over the wallpaper.
void PaintStatusShape(QPainter& painter, const QPainterPath& shape, const QColor& colour, bool idle)
{
    // The shadow goes down first, one pixel lower, so that the shape covers all but its lower rim.
    if (idle) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(WithAlpha(kShadowInk, 110));
        painter.drawPath(shape.translated(0, 1));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(shape);
}

} // namespace

QImage PaintBackground(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.fillRect(image.rect(), Vertical(0, h, kPaperTop, kPaperBottom));
    // Two large, faint discs of light give the paper some depth without disturbing the rows.
    painter.setPen(Qt::NoPen);
    // The glow reaches alpha 0 at its radius and stays there beyond it, so filling the whole
    // rectangle brightens only the area around the lower right corner.
    QRadialGradient glow(QPointF(w * 0.95, h * 0.98), h * 0.55);
    glow.setColorAt(0, WithAlpha(kWhite, 120));
    glow.setColorAt(1, WithAlpha(kWhite, 0));
    painter.setBrush(glow);
    painter.drawRect(image.rect());
    painter.setBrush(WithAlpha(kAccentLight, 10));
    // The discs don't overlap, which would show as a darker patch: at a width of 240 the left one
    // ends at x = 132 and the right one starts near 139.
    painter.drawEllipse(QPointF(w * 0.05, h * 1.02), w * 0.5, w * 0.5);
    painter.drawEllipse(QPointF(w * 0.92, h * 0.90), w * 0.34, w * 0.34);
    return image;
}

QImage PaintHeader(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, kWhite, QColor(0xe2, 0xec, 0xf6)));
    painter.fillRect(0, 0, w, h / 2, WithAlpha(kWhite, 90));
    // The bottom three rows are fixed whatever the height: at 30 pixels the hairline is row 27 and
    // the accent band rows 28 and 29.
    painter.fillRect(0, h - 3, w, 1, kHairline);
    painter.fillRect(0, h - 2, w, 2, Horizontal(0, w, kAccentLight, kAccent));
    return image;
}

QImage PaintSubHeader(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, QColor(0xee, 0xf4, 0xfa), QColor(0xdb, 0xe6, 0xf1)));
    painter.fillRect(0, 0, w, 1, WithAlpha(kWhite, 200));
    painter.fillRect(0, h - 1, w, 1, kHairline);
    return image;
}

QImage PaintScrollBar(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    painter.setPen(Qt::NoPen);
    const bool thumb = picture.art == Art::ScrollThumb || picture.art == Art::InputScrollThumb;
    if (thumb) {
        // Narrow bars give up less margin: a width of 10 leaves a pill 7 wide, a width of 4 leaves
        // one 3 wide.
        const qreal inset = w >= 8 ? 1.5 : 0.5;
        const QRectF pill(inset, 1, w - 2 * inset, h - 2);
        painter.setBrush(Horizontal(pill.left(), pill.right(), kAccentLight, kAccentDark));
        painter.drawRoundedRect(pill, pill.width() / 2, pill.width() / 2);
        painter.setBrush(WithAlpha(kWhite, 70));
        painter.drawRoundedRect(QRectF(pill.left() + 1, pill.top() + 2, 1.2, pill.height() - 4), 0.6, 0.6);
    } else {
        // A wide track is a 4-pixel lane in the middle, at x = 3 to 7 for a width of 10; below 8
        // pixels the lane takes the full width.
        const qreal lane = w >= 8 ? 4 : w;
        const QRectF track((w - lane) / 2, 1, lane, h - 2);
        painter.setBrush(QColor(0xd2, 0xdd, 0xe8));
        painter.drawRoundedRect(track, lane / 2, lane / 2);
    }
    return image;
}

QImage PaintSoftKey(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    // The variant carries both side and state: pressed variants are the side plus kPressedKey. The
    // remainder recovers the side, which works only while the side values stay below kPressedKey.
    const bool pressed = picture.variant >= kPressedKey;
    const bool left = picture.variant % kPressedKey == kLeftKey;
    if (pressed) {
        painter.fillRect(0, 0, w, h, Vertical(0, h, kAccentLight, kAccentDark));
        painter.fillRect(0, 0, w, 1, QColor(0x9f, 0xd8, 0xff));
        painter.fillRect(0, 1, w, h / 2 - 1, WithAlpha(kWhite, 40));
    } else {
        painter.fillRect(0, 0, w, h, Vertical(0, h, kBarTop, kBarBottom));
        painter.fillRect(0, 0, w, 1, QColor(0x56, 0x69, 0x7d));
        painter.fillRect(0, 1, w, 1, WithAlpha(kWhite, 18));
    }
    // The two halves meet in an engraved line: dark on the left key, light on the right.
    const int margin = h / 4;
    // The line sits on the last column of the left key and the first column of the other, so the
    // two columns touch when the keys are side by side. At a height of 28 it runs from row 7 to
    // row 20.
    if (left)
        painter.fillRect(w - 1, margin, 1, h - 2 * margin, WithAlpha(kShadowInk, 200));
    else
        painter.fillRect(0, margin, 1, h - 2 * margin, WithAlpha(kWhite, 45));
    return image;
}

QImage PaintSignal(const ThemePicture& picture, int level)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const bool idle = picture.variant == kIdleBar;
    const QColor on = idle ? kWhite : kInk;
    const QColor off = WithAlpha(on, idle ? 90 : 55);
    // The idle screen places the symbol 5 pixels higher; everything below is measured from
    // `bottom` or `top`, so the parts move together.
    const qreal bottom = idle ? 18 : 23;
    const qreal top = bottom - 14;
    // Antenna: a small funnel on a mast, then five bars rising to the right.
    const QPainterPath antenna =
        Polygon({{1, top}, {8, top}, {4.5, top + 5}}).united(QPainterPath(RoundedRect({3.7, top + 3, 1.6, 11}, 0.5)));
    // united() matters here: funnel and mast overlap, and as two subpaths of one path under the
    // default odd-even fill the overlap would become a hole.
    PaintStatusShape(painter, antenna, level > 0 ? on : off, idle);
    for (int bar = 0; bar < 5; ++bar) {
        const qreal x = 9.5 + bar * 4.1;
        const qreal barTop = bottom - 4 - bar * 2.6;
        // Bars with an index below `level` are lit, so level 3 lights the first three. Unlit bars
        // are still drawn, faintly, to keep the full scale visible. The heights grow from 4 to
        // 14.4 pixels.
        PaintStatusShape(painter, RoundedRect({x, barTop, 3.2, bottom - barTop}, 0.6), bar < level ? on : off, idle);
    }
    return image;
}

QImage PaintBattery(const ThemePicture& picture, int level)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const bool idle = picture.variant == kIdleBar;
    const QColor ink = idle ? kWhite : kInk;
    // Colours change in two steps: at level 1 the single cell is red inside a normal outline, and
    // at level 0 no cell is drawn and the outline turns red instead.
    const QColor warning = level <= 1 ? kRed : ink;
    const qreal centre = idle ? 11 : 16;
    const QRectF body(3, centre - 6, 22, 12);
    // Subtracting the smaller rounded rectangle leaves a ring 1.6 pixels thick, so the background
    // shows through between the cells.
    const QPainterPath outline = RoundedRect(body, 2.5).subtracted(RoundedRect(body.adjusted(1.6, 1.6, -1.6, -1.6), 1.2));
    const QPainterPath cap = RoundedRect({body.right() + 0.6, centre - 2.5, 2.2, 5}, 0.8);
    PaintStatusShape(painter, outline.united(cap), level == 0 ? kRed : ink, idle);
    // The limit of 3 keeps a higher level from drawing outside the body: the cells start at x = 6,
    // 12 and 18, and the last ends at 22.8, just inside the ring.
    for (int cell = 0; cell < level && cell < 3; ++cell) {
        const QRectF segment(body.left() + 3 + cell * 6, body.top() + 3, 4.8, body.height() - 6);
        PaintStatusShape(painter, RoundedRect(segment, 0.6), warning, idle);
    }
    return image;
}

QImage PaintStatusIcon(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    std::vector<GlyphLayer> layers = ColouredGlyph(picture.glyph);
    // The shadow needs its own copy, because its layers are recoloured while the originals must
    // keep their colours for the second pass.
    std::vector<GlyphLayer> shadow = layers;
    for (GlyphLayer& layer : shadow) {
        layer.colour = WithAlpha(kShadowInk, 110);
        layer.outlined = false;
    }
    for (GlyphLayer& layer : layers)
        layer.outlined = false;
    // Dividing by 2.0 keeps the half pixel for odd heights: 21 gives a top of 2.5.
    const QRectF box(1, (picture.height - 16) / 2.0, 16, 16);
    PaintGlyph(painter, shadow, box.translated(0, 1), GlyphFinish::Flat);
    PaintGlyph(painter, layers, box, GlyphFinish::Flat);
    return image;
}

QImage PaintOptionMenu(const ThemePicture& picture)
{
    // Stretched to every menu's height: only smooth vertical change survives the stretch.
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, WithAlpha(QColor(0x3b, 0x4c, 0x5e), 246), WithAlpha(kBarTop, 250)));
    // The light edge fades within three rows into the colour the body starts with, so it ends
    // without a step.
    painter.fillRect(0, 0, w, 3, Vertical(0, 3, QColor(0x6c, 0x83, 0x9a), WithAlpha(QColor(0x3b, 0x4c, 0x5e), 246)));
    // The side lines have one colour from top to bottom, so a vertical stretch leaves them
    // unchanged.
    painter.fillRect(0, 0, 1, h, QColor(0x5d, 0x72, 0x88));
    painter.fillRect(w - 1, 0, 1, h, QColor(0x1c, 0x26, 0x31));
    return image;
}

QImage PaintOptionHighlight(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    // The margin leaves room for the border, half of whose 1-pixel width falls outside the pill.
    const QRectF pill(3, 1.5, picture.width - 6, picture.height - 3);
    painter.setPen(QPen(kAccentDark, 1));
    painter.setBrush(Vertical(pill.top(), pill.bottom(), kAccentLight, kAccent));
    painter.drawRoundedRect(pill, 5, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(kWhite, 45));
    // The gloss stops at the pill's middle: for a height of 25 the pill spans 1.5 to 23.5 and the
    // gloss 2.5 to 12.5.
    painter.drawRoundedRect(QRectF(pill.left() + 2, pill.top() + 1, pill.width() - 4, pill.height() / 2 - 1), 4, 4);
    return image;
}

QImage PaintPopupHeader(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, QColor(0xf4, 0xf9, 0xfe), QColor(0xd6, 0xe6, 0xf4)));
    // A soft sheen behind the icon and the title.
    QRadialGradient sheen(QPointF(w * 0.22, h * 0.2), w * 0.6);
    sheen.setColorAt(0, WithAlpha(kWhite, 150));
    sheen.setColorAt(1, WithAlpha(kWhite, 0));
    // The sheen is fully transparent from 0.6 of the width outwards, so the far right of the
    // header keeps the plain gradient.
    painter.fillRect(0, 0, w, h, sheen);
    return image;
}

QImage PaintPopupBody(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, kWhite, QColor(0xee, 0xf3, 0xf8)));
    return image;
}

QImage PaintTabArea(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    painter.fillRect(0, 0, w, h, Vertical(0, h, QColor(0xe4, 0xec, 0xf4), QColor(0xcf, 0xdb, 0xe7)));
    painter.fillRect(0, 0, w, 1, WithAlpha(kWhite, 180));
    painter.fillRect(0, h - 1, w, 1, QColor(0xb0, 0xc2, 0xd4));
    return image;
}

QImage PaintTab(const ThemePicture& picture)
{
    QImage image = Blank(picture);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    // A resting tab is only a two-pixel divider near its right edge; the rest of the picture stays
    // transparent.
    if (picture.variant == kResting) {
        painter.fillRect(QRectF(w - 1, 7, 1, h - 14), QColor(0xb0, 0xc2, 0xd4));
        painter.fillRect(QRectF(w - 2, 7, 1, h - 14), WithAlpha(kWhite, 150));
        return image;
    }
    // The selected tab opens into the page below it, so it ends in the page's colour.
    QPainterPath tab(QPointF(1, h));
    // The path is left open along the bottom. Filling closes it implicitly, but the pen follows
    // only the drawn sides, so no border separates the tab from the page. Closing the subpath
    // would add that line.
    tab.lineTo(1, 8);
    tab.quadTo(1, 3, 6, 3);
    tab.lineTo(w - 6, 3);
    tab.quadTo(w - 1, 3, w - 1, 8);
    tab.lineTo(w - 1, h);
    painter.setPen(QPen(QColor(0xb0, 0xc2, 0xd4), 1));
    painter.setBrush(Vertical(3, h, kWhite, kPaperTop));
    painter.drawPath(tab);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Horizontal(0, w, kAccentLight, kAccent));
    // Drawn last so that the accent strip covers the grey border along the tab's top edge.
    painter.drawRoundedRect(QRectF(1.5, 3, w - 3, 3), 1.5, 1.5);
    return image;
}

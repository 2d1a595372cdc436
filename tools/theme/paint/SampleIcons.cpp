/*
 * Paints the icon pictures: main-menu tiles, plain icons, radio marks and the keys and grid of the
 * input matrix. The glyph shapes come from TileGlyph and ColouredGlyph; the code here chooses
 * their box, their hue and what lies behind them. The menu icon, the radio mark and the matrix key
 * read the variant, where kHighlighted selects the pressed, selected or lit look, while PaintIcon
 * goes by the kind of art instead.
 */
#include "Glyphs.h"
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "Variants.h"

#include <QPainter>

using namespace palette;

namespace {

// The main-menu tile leaves a margin in its cell for the focus glow behind it.
constexpr qreal kTileMargin = 4;
constexpr qreal kTileRadius = 10;

void PaintTile(QPainter& painter, const QRectF& tile, const QColor& hue, bool pressed)
{
    painter.setPen(QPen(hue.darker(pressed ? 150 : 128), 1));
    painter.setBrush(pressed ? Vertical(tile.top(), tile.bottom(), hue.darker(112), hue.darker(135))
                             : Vertical(tile.top(), tile.bottom(), hue.lighter(132), hue.darker(104)));
    painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), kTileRadius, kTileRadius);
    // The clip keeps the shading inside the rounded corners. Saving and restoring the painter
    // stops it from also cutting the glyph that PaintMenuIcon draws next.
    painter.save();
    painter.setClipPath(RoundedRect(tile, kTileRadius));
    painter.setPen(Qt::NoPen);
    if (pressed) {
        // A dark fade over the top seven pixels makes the pressed tile look sunken.
        painter.setBrush(Vertical(tile.top(), tile.top() + 7, WithAlpha(Qt::black, 70), WithAlpha(Qt::black, 0)));
        painter.drawRect(tile);
    } else {
        painter.setBrush(Vertical(tile.top(), tile.center().y(), WithAlpha(kWhite, 70), WithAlpha(kWhite, 8)));
        // The gloss is the lower part of a wide ellipse that starts above the tile: at a tile
        // height of 50 it begins 31 above the top and ends 24 below it, just short of the middle.
        painter.drawEllipse(QRectF(tile.left() - tile.width() * 0.3, tile.top() - tile.height() * 0.62,
                                   tile.width() * 1.6, tile.height() * 1.1));
    }
    painter.restore();
}

} // namespace

QImage PaintMenuIcon(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const bool pressed = picture.variant == kHighlighted;
    const QColor hue = TileHue(picture.glyph);
    const QRectF tile(kTileMargin, kTileMargin, picture.width - 2 * kTileMargin, picture.height - 2 * kTileMargin);
    PaintTile(painter, tile, hue, pressed);

    // Pressing shrinks the glyph slightly and moves it down one pixel: on a tile 50 wide it goes
    // from 32 to 31.
    const qreal glyphSize = tile.width() * (pressed ? 0.62 : 0.64);
    QRectF box(0, 0, glyphSize, glyphSize);
    box.moveCenter(tile.center() + QPointF(0, pressed ? 1 : 0));
    std::vector<GlyphLayer> shadow = TileGlyph(picture.glyph, hue);
    // Only layers that are exactly kWhite cast a shadow; the others become fully transparent, so
    // details in other colours leave no dark copy.
    for (GlyphLayer& layer : shadow)
        layer.colour = WithAlpha(hue.darker(220), layer.colour == kWhite ? 90 : 0);
    // The shadow goes first, 1.2 pixels lower, so that the glyph covers all but its lower rim.
    PaintGlyph(painter, shadow, box.translated(0, 1.2), GlyphFinish::Flat);
    // The hue passed to the glyph darkens with the tile, to a shade between the two ends of the
    // pressed gradient.
    PaintGlyph(painter, TileGlyph(picture.glyph, pressed ? hue.darker(118) : hue), box, GlyphFinish::Flat);
    return image;
}

QImage PaintIcon(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    const qreal w = picture.width;
    const qreal h = picture.height;
    QRectF box;
    switch (picture.art) {
    case Art::Thumbnail: box = QRectF(4, 4, w - 8, h - 8); break;
    case Art::ContactIcon: box = QRectF(0, 0, w, h); break;
    case Art::TabIcon:
    case Art::InputIcon: {
        // A centred square keeps the glyph's proportions in an oblong picture: a 30 by 20 tab icon
        // gets a side of 18 at (6, 1).
        const qreal side = std::min(w, h) - (picture.art == Art::InputIcon ? 0 : 2);
        box = QRectF((w - side) / 2, (h - side) / 2, side, side);
        break;
    }
    default: box = QRectF(0, 0, w, h); break;
    }
    PaintGlyph(painter, ColouredGlyph(picture.glyph), box);
    return image;
}

QImage PaintRadioMark(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    // Dividing by 2.0 keeps the half pixel of odd sizes: 15 gives 7.5.
    const QPointF centre(picture.width / 2.0, picture.height / 2.0);
    const bool selected = picture.variant == kHighlighted;
    painter.setPen(QPen(selected ? kAccent : QColor(0x8a, 0xa0, 0xb5), 1.5));
    painter.setBrush(Vertical(centre.y() - 6, centre.y() + 6, kWhite, QColor(0xe6, 0xed, 0xf4)));
    // With its pen the ring reaches 6.95 from the centre, so a picture under 14 pixels would cut
    // it off.
    painter.drawEllipse(centre, 6.2, 6.2);
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Vertical(centre.y() - 3, centre.y() + 3, kAccentLight, kAccentDark));
        painter.drawEllipse(centre, 3.3, 3.3);
    }
    return image;
}

QImage PaintInputMatrix(const ThemePicture& picture)
{
    // Only the one-pixel gaps between the keys show: they are the matrix's grid lines.
    QImage image = NewPicture(picture.width, picture.height);
    image.fill(QColor(0xc6, 0xd3, 0xdf));
    return image;
}

QImage PaintMatrixKey(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    const int w = picture.width;
    const int h = picture.height;
    if (picture.variant == kHighlighted) {
        painter.fillRect(0, 0, w, h, Vertical(0, h, kAccentLight, kAccent));
        // The edge lines come after the face, which would otherwise paint over them.
        painter.fillRect(0, 0, w, 1, WithAlpha(kWhite, 140));
        painter.fillRect(0, h - 1, w, 1, kAccentDark);
    } else {
        painter.fillRect(0, 0, w, h, Vertical(0, h, kWhite, QColor(0xec, 0xf1, 0xf6)));
        painter.fillRect(0, h - 1, w, 1, QColor(0xd2, 0xdc, 0xe6));
    }
    return image;
}

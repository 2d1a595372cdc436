#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"
#include "SampleLayout.h"
#include "Variants.h"

#include <QPainter>
#include <QRadialGradient>

using namespace palette;

// Each frame family is painted whole at its standard size, then cut into its nine pieces, so
// the pieces put back by the program join exactly. Where a family is drawn at other sizes, its
// edges and centre are uniform along their length and survive the stretch.

namespace {

const QColor kRowBorder{0x17, 0x6c, 0xb4};
// What lies around a list row: the pixels outside a row's rounded corners take this colour.
const QColor kRowSurround{0xec, 0xf1, 0xf7};

struct Cut {
    int edge;    // thickness of the edge pieces
    int corner;  // size of the corner pieces
    bool clearEdgeEnds;  // edges are transparent where the corners go (frames drawn at their own size)
};

QImage CutPiece(const QImage& whole, Piece piece, const Cut& cut)
{
    const int w = whole.width();
    const int h = whole.height();
    QRect area;
    switch (piece) {
    case Piece::Centre: area = whole.rect(); break;
    case Piece::Top: area = QRect(0, 0, w, cut.edge); break;
    case Piece::Bottom: area = QRect(0, h - cut.edge, w, cut.edge); break;
    case Piece::Left: area = QRect(0, 0, cut.edge, h); break;
    case Piece::Right: area = QRect(w - cut.edge, 0, cut.edge, h); break;
    case Piece::TopLeft: area = QRect(0, 0, cut.corner, cut.corner); break;
    case Piece::BottomLeft: area = QRect(0, h - cut.corner, cut.corner, cut.corner); break;
    case Piece::BottomRight: area = QRect(w - cut.corner, h - cut.corner, cut.corner, cut.corner); break;
    case Piece::TopRight: area = QRect(w - cut.corner, 0, cut.corner, cut.corner); break;
    }
    QImage part = whole.copy(area);
    if (!cut.clearEdgeEnds)
        return part;
    QPainter painter(&part);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    if (piece == Piece::Top || piece == Piece::Bottom) {
        painter.fillRect(0, 0, cut.corner, part.height(), Qt::transparent);
        painter.fillRect(part.width() - cut.corner, 0, cut.corner, part.height(), Qt::transparent);
    } else if (piece == Piece::Left || piece == Piece::Right) {
        painter.fillRect(0, 0, part.width(), cut.corner, Qt::transparent);
        painter.fillRect(0, part.height() - cut.corner, part.width(), cut.corner, Qt::transparent);
    }
    return part;
}

// The focus ring of a main-menu icon: a rounded azure line with a soft inner glow.
QImage ContainerFrame(int size)
{
    QImage image = NewPicture(size, size);
    QPainter painter(&image);
    Smooth(painter);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(kAccentLight, 90), 2));
    painter.drawRoundedRect(QRectF(3, 3, size - 6, size - 6), 8, 8);
    painter.setPen(QPen(kAccent, 2));
    painter.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), 10, 10);
    return image;
}

// The focused thumbnail: a light tile with a rounded azure edge; darker when pressed.
QImage GridFrame(int width, int height, int style, bool withFill)
{
    QImage image = NewPicture(width, height);
    QPainter painter(&image);
    Smooth(painter);
    const QRectF outer(0.75, 0.75, width - 1.5, height - 1.5);
    const bool pressed = style == 1;
    if (withFill) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(pressed ? Vertical(0, height, QColor(0xc6, 0xe2, 0xf9), QColor(0xa9, 0xd2, 0xf3))
                                 : Vertical(0, height, WithAlpha(kWhite, 235), WithAlpha(QColor(0xdc, 0xee, 0xfc), 235)));
        painter.drawRoundedRect(outer, 8, 8);
        return image;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(WithAlpha(kWhite, 200), 1));
    painter.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 6.5, 6.5);
    painter.setPen(QPen(pressed ? kAccentDark : kAccent, 1.5));
    painter.drawRoundedRect(outer, 8, 8);
    return image;
}

// The focused list row: an azure bar, darker when pressed. The border and the corners are the
// same in both looks, because the two share their bottom-left corner.
QImage SettingCentre(int width, int height, int style)
{
    QImage image = NewPicture(width, height);
    QPainter painter(&image);
    const bool pressed = style == 1;
    painter.fillRect(0, 0, width, height,
                     pressed ? Vertical(0, height, kAccent, kAccentDark) : Vertical(0, height, kAccentLight, kAccent));
    painter.fillRect(0, 0, width, height / 2, WithAlpha(kWhite, pressed ? 14 : 34));
    return image;
}

QImage SettingEdge(Piece piece, int width, int height)
{
    QImage image = NewPicture(width, height);
    QPainter painter(&image);
    switch (piece) {
    case Piece::Top:
        painter.fillRect(0, 0, width, 1, kRowBorder);
        painter.fillRect(0, 1, width, 1, WithAlpha(kWhite, 90));
        break;
    case Piece::Bottom:
        painter.fillRect(0, 0, width, 1, WithAlpha(kRowBorder.darker(160), 60));
        painter.fillRect(0, 1, width, 1, kRowBorder.darker(125));
        break;
    case Piece::Left: painter.fillRect(0, 0, 1, height, kRowBorder); break;
    case Piece::Right: painter.fillRect(width - 1, 0, 1, height, kRowBorder); break;
    default: break;
    }
    return image;
}

// A corner: the surround outside the rounding, the border along it, and nothing inside, so the
// centre of either look shows through.
QImage SettingCorner(Piece piece, int size)
{
    QImage whole = NewPicture(size * 2, size * 2);
    {
        QPainter painter(&whole);
        Smooth(painter);
        QPainterPath outside;
        outside.addRect(whole.rect());
        const QRectF rounded(0, 0, size * 2, size * 2);
        outside = outside.subtracted(RoundedRect(rounded, size - 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRowSurround);
        painter.drawPath(outside);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(piece == Piece::BottomLeft || piece == Piece::BottomRight ? kRowBorder.darker(125)
                                                                                      : kRowBorder,
                            1));
        painter.drawRoundedRect(rounded.adjusted(0.5, 0.5, -0.5, -0.5), size - 1.5, size - 1.5);
    }
    switch (piece) {
    case Piece::TopLeft: return whole.copy(0, 0, size, size);
    case Piece::TopRight: return whole.copy(size, 0, size, size);
    case Piece::BottomLeft: return whole.copy(0, size, size, size);
    default: return whole.copy(size, size, size, size);
    }
}

// The popup header band's frame: an azure line on top, a hairline and a shadow below.
QImage PopupHeaderFrame(int width, int height, int edge)
{
    QImage image = NewPicture(width, height);
    QPainter painter(&image);
    painter.fillRect(0, 0, width, 1, kAccentDark);
    painter.fillRect(0, 1, width, 1, kAccent);
    painter.fillRect(0, 2, width, 1, WithAlpha(kWhite, 110));
    painter.fillRect(0, edge, 1, height - 2 * edge, QColor(0xb4, 0xc6, 0xd8));
    painter.fillRect(1, edge, 1, height - 2 * edge, WithAlpha(kWhite, 120));
    painter.fillRect(width - 1, edge, 1, height - 2 * edge, QColor(0xb4, 0xc6, 0xd8));
    painter.fillRect(0, height - 3, width, 1, WithAlpha(kWhite, 150));
    painter.fillRect(0, height - 2, width, 1, QColor(0xa9, 0xbd, 0xd0));
    painter.fillRect(0, height - 1, width, 1, WithAlpha(QColor(0x10, 0x30, 0x50), 40));
    // The corners continue the lines that meet there.
    painter.fillRect(0, height - 3, 1, 3, QColor(0xa9, 0xbd, 0xd0));
    painter.fillRect(width - 1, height - 3, 1, 3, QColor(0xa9, 0xbd, 0xd0));
    return image;
}

} // namespace

QImage PaintMenuFocus(const ThemePicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const QRectF cell(0, 0, picture.width, picture.height);
    QRadialGradient glow(cell.center(), picture.width * 0.62);
    glow.setColorAt(0, WithAlpha(kAccentLight, 40));
    glow.setColorAt(0.7, WithAlpha(kAccentLight, 70));
    glow.setColorAt(1, WithAlpha(kAccent, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 10, 10);
    return image;
}

QImage PaintFramePiece(const ThemePicture& picture)
{
    const Piece piece = PieceOf(picture.variant);
    const int style = StyleOf(picture.variant);
    switch (picture.art) {
    case Art::ContainerPiece: {
        const QSize cell = layout::PictureSize("mm_imgcontain01_bg_h");
        const int edge = layout::PictureSize("mm_imgcontain01_top_h").height();
        const int corner = layout::PictureSize("mm_imgcontain01_topleft_h").width();
        return CutPiece(ContainerFrame(cell.width()), piece, {edge, corner, true});
    }
    case Art::GridPiece: {
        const QSize cell = layout::PictureSize("griditem_bg_h");
        const int edge = layout::PictureSize("griditem_top_h").height();
        const int corner = layout::PictureSize("griditem_topleft_h").width();
        return CutPiece(GridFrame(cell.width(), cell.height(), style, piece == Piece::Centre), piece,
                        {edge, corner, true});
    }
    case Art::SettingPiece:
        if (piece == Piece::Centre)
            return SettingCentre(picture.width, picture.height, style);
        if (piece == Piece::Top || piece == Piece::Bottom || piece == Piece::Left || piece == Piece::Right)
            return SettingEdge(piece, picture.width, picture.height);
        return SettingCorner(piece, picture.width);
    case Art::PopupHeaderPiece: {
        const QSize band = layout::PictureSize("popup_header_bg_std");
        const int edge = layout::PictureSize("popup_header_top_std").height();
        return CutPiece(PopupHeaderFrame(band.width(), band.height(), edge), piece, {edge, edge, false});
    }
    default: break;
    }
    return {};
}

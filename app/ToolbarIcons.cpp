/*
 * Paints the toolbar pictures with QPainter instead of loading image files. ToolbarIcon finds the
 * command's row in kPictures and runs its draw function once per scale, each time on a fresh
 * transparent pixmap. The functions draw in 16 x 15 logical units and mostly use coordinates
 * ending in .5, where a line one unit wide covers whole pixels instead of smearing over two.
 */
#include "ToolbarIcons.h"

#include "CommandIds.h"

#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kPaper(0xff, 0xff, 0xff);

// The outline skips the top right corner and two short lines draw the fold. For DrawNew the right
// edge is 12.5 and the top 1.5, so the cut runs from (9.5, 1.5) to (12.5, 4.5). The paper fill is
// opaque and hides what was drawn below it.
void DrawPage(QPainter& p, QRectF r)
{
    const qreal fold = 3;
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void DrawNew(QPainter& p) { DrawPage(p, QRectF(3.5, 1.5, 9, 12)); }

void DrawOpen(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xe8, 0xc0, 0x40));
    p.drawRect(QRectF(1.5, 4.5, 11, 8));
    p.drawRect(QRectF(1.5, 3.5, 5, 1));
    // Drawn last, so the slanted front covers the lower part of the folder's back.
    QPolygonF flap{QPointF(3.5, 7.5), QPointF(14.5, 7.5), QPointF(12.5, 12.5), QPointF(1.5, 12.5)};
    p.setBrush(QColor(0xf8, 0xe0, 0x80));
    p.drawPolygon(flap);
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x30, 0x50, 0xa0));
    p.drawRect(QRectF(1.5, 1.5, 12, 12));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 1.5, 8, 5));
    p.setBrush(QColor(0xc0, 0xc0, 0xc0));
    p.drawRect(QRectF(4.5, 9.5, 6, 4));
}

void DrawCut(QPainter& p)
{
    p.setPen(QPen(kInk, 1.2));
    // No fill, so the two circles stay open rings.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 1), QPointF(9.5, 9));
    p.drawLine(QPointF(11, 1), QPointF(6.5, 9));
    p.drawEllipse(QPointF(5, 11), 2.5, 2.5);
    p.drawEllipse(QPointF(11, 11), 2.5, 2.5);
}

void DrawCopy(QPainter& p)
{
    DrawPage(p, QRectF(1.5, 1.5, 8, 9));
    // The second page must come second: its fill hides the overlapped corner of the first.
    DrawPage(p, QRectF(6.5, 4.5, 8, 9));
}

void DrawPaste(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xb0, 0x80, 0x40));
    p.drawRect(QRectF(1.5, 2.5, 10, 11));
    p.setBrush(QColor(0xd0, 0xd0, 0xd0));
    p.drawRect(QRectF(4.5, 1.5, 4, 2));
    DrawPage(p, QRectF(7.5, 5.5, 7, 8));
}

void DrawPrint(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(0xb8, 0xb8, 0xb8));
    p.drawRect(QRectF(1.5, 6.5, 13, 5));
    p.setBrush(kPaper);
    // Drawn over the body's lower edge, so the sheet seems to come out of it.
    p.drawRect(QRectF(4.5, 10.5, 7, 3));
    p.setPen(QPen(QColor(0x20, 0xa0, 0x20), 1));
    p.drawPoint(QPointF(12.5, 8.5));
}

void DrawAbout(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xff, 0xff, 0xc0));
    p.drawEllipse(QRectF(1.5, 1, 13, 13));
    QFont font = p.font();
    // Set in pixels, not points, so the sign fits the circle of 13 units whatever the screen's
    // resolution.
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x40, 0xc0));
    p.drawText(QRectF(1.5, 1, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

struct ToolbarPicture {
    int nID;
    void (*draw)(QPainter&);
};

// A command without a row here gets an empty icon.
constexpr ToolbarPicture kPictures[] = {
    {ID_FILE_NEW, DrawNew},   {ID_FILE_OPEN, DrawOpen},     {ID_FILE_SAVE, DrawSave},
    {ID_EDIT_CUT, DrawCut},   {ID_EDIT_COPY, DrawCopy},     {ID_EDIT_PASTE, DrawPaste},
    {ID_FILE_PRINT, DrawPrint}, {ID_APP_ABOUT, DrawAbout},
};

} // namespace

QIcon ToolbarIcon(int nID)
{
    for (const ToolbarPicture& picture : kPictures) {
        if (picture.nID != nID)
            continue;
        QIcon icon;
        for (int scale : {1, 2}) {
            // Scale 2 gives 32 x 30 real pixels. The device pixel ratio, set before the painter
            // opens, keeps the drawing units at 16 x 15.
            QPixmap pixmap(16 * scale, 15 * scale);
            pixmap.setDevicePixelRatio(scale);
            // A new pixmap's content is undefined until it is filled.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            picture.draw(painter);
            // Painting has to end before the pixmap is shared with the icon.
            painter.end();
            icon.addPixmap(pixmap);
        }
        return icon;
    }
    return QIcon();
}

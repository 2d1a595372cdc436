/*
 * Draws an image scaled into a paint device's viewport and reports whether painting could both
 * start and finish.
 */
#include "PanePrinting.h"

#include <QImage>
#include <QPainter>

bool PrintPicture(QPaintDevice& page, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    const QRect area = painter.viewport();
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), picture);
    return painter.end();
}

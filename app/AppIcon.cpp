/*
 * Paints the application icon in code, so no picture file is needed. DrawAppIcon renders one size,
 * DrawAppIconSizes collects seven of them, and AppIcon turns such a list into a QIcon.
 */
#include "AppIcon.h"

#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QImage DrawAppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this fill the area around the handset would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn on a 64 by 64 grid. At size 32 the factor is 0.5, so the 36 by 60
    // body covers 18 by 30 pixels.
    painter.scale(size / 64.0, size / 64.0);

    // The handset's body.
    QLinearGradient body(0, 0, 64, 64);
    body.setColorAt(0, QColor(0x4a, 0x55, 0x68));
    body.setColorAt(1, QColor(0x1f, 0x26, 0x33));
    painter.setPen(QPen(QColor(0x12, 0x16, 0x1e), 1.5));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(14, 2, 36, 60), 7, 7);

    // The display showing a theme.
    QLinearGradient screen(0, 8, 0, 34);
    screen.setColorAt(0, QColor(0x3d, 0xb8, 0xf5));
    screen.setColorAt(1, QColor(0x8a, 0x5c, 0xf6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(screen);
    painter.drawRect(QRectF(18, 8, 28, 26));
    painter.setBrush(QColor(255, 255, 255, 200));
    for (int row = 0; row < 2; ++row) {
        // The last column starts at 20.5 + 17 = 37.5 and ends at 43.5, inside the display's right
        // edge at 46.
        for (int column = 0; column < 3; ++column)
            painter.drawRoundedRect(QRectF(20.5 + column * 8.5, 13 + row * 9, 6, 6), 1.5, 1.5);
    }
    painter.setBrush(QColor(0x10, 0x14, 0x1c, 160));
    painter.drawRect(QRectF(18, 30, 28, 4));

    // The five-way key and the keypad.
    painter.setBrush(QColor(0xd8, 0xde, 0xe8));
    painter.drawEllipse(QPointF(32, 41), 4.5, 4.5);
    painter.setBrush(QColor(0xa8, 0xb2, 0xc2));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawRoundedRect(QRectF(20 + column * 9, 48 + row * 4.2, 6, 2.6), 1, 1);
    }
    return image;
}

std::vector<QImage> DrawAppIconSizes()
{
    std::vector<QImage> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        sizes.push_back(DrawAppIcon(size));
    return sizes;
}

QIcon AppIcon(const std::vector<QImage>& sizes)
{
    QIcon icon;
    for (const QImage& image : sizes)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// Draws the seven sizes anew on each call.
QIcon AppIcon() { return AppIcon(DrawAppIconSizes()); }

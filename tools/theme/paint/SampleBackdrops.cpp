/*
 * Paints the wallpaper, the clock overlay and the two backdrops that sit behind other content.
 * Each function works from back to front on an image of the entry's size, so the order of the
 * fills decides what stays visible. The wallpaper is opaque, while the other three start from a
 * transparent picture and keep some alpha for what lies beneath. Nothing depends on the time or on
 * outside state: the stars come from a fixed seed and the clock text is constant.
 */
#include "PaintKit.h"
#include "Palette.h"
#include "SampleArt.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

using namespace palette;

namespace {

// A ridge of hills across the picture: a smooth curve through a few heights.
QPainterPath Ridge(qreal width, qreal height, std::initializer_list<qreal> heights)
{
    // At least two heights are needed: front() requires one, and the step below divides by the
    // count less one. Five heights over a width of 240 give steps of 60.
    const std::vector<qreal> ys(heights);
    QPainterPath ridge(QPointF(0, height));
    ridge.lineTo(0, ys.front());
    const qreal step = width / qreal(ys.size() - 1);
    for (std::size_t i = 1; i < ys.size(); ++i) {
        const qreal x0 = step * qreal(i - 1);
        const qreal x1 = step * qreal(i);
        // Both control points lie halfway across the step, each at the height of its own end. The
        // curve is therefore level at every given height, and neighbouring pieces join without a
        // kink.
        ridge.cubicTo(x0 + step / 2, ys[i - 1], x1 - step / 2, ys[i], x1, ys[i]);
    }
    ridge.lineTo(width, height);
    ridge.closeSubpath();
    return ridge;
}

} // namespace

QImage PaintWallpaper(const ProgramPicture& picture)
{
    // Dusk over hills: deep navy above for the clock, warm light low, dark ground under the soft keys.
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    QLinearGradient sky(0, 0, 0, h * 0.78);
    sky.setColorAt(0, QColor(0x0a, 0x1a, 0x38));
    sky.setColorAt(0.45, QColor(0x1f, 0x3f, 0x7a));
    sky.setColorAt(0.75, QColor(0x8a, 0x6f, 0xb0));
    sky.setColorAt(1, QColor(0xf6, 0xa7, 0x7c));
    // This opaque fill must come first, since the image starts uninitialised. Below 78% of the
    // height the gradient simply repeats its last colour.
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(QPointF(w * 0.64, h * 0.74), w * 0.55);
    sun.setColorAt(0, QColor(0xff, 0xe1, 0xa8, 230));
    sun.setColorAt(0.25, QColor(0xff, 0xb3, 0x80, 120));
    sun.setColorAt(1, QColor(0xff, 0xb3, 0x80, 0));
    painter.fillRect(image.rect(), sun);

    painter.setPen(Qt::NoPen);
    // A fixed seed and wrapping unsigned arithmetic give the same sky on every run; the first star
    // lands at x = 187.
    unsigned state = 3;
    for (int star = 0; star < 46; ++star) {
        state = state * 1103515245u + 12345u;
        const qreal x = (state >> 8) % 240;
        state = state * 1103515245u + 12345u;
        const qreal y = ((state >> 8) % 150);
        // Stars fade towards the horizon. The product is taken before the integer division, so the
        // random part reaches 119 at y = 0 and 59 at y = 75, and vanishes at y = 149, leaving the
        // base alpha of 60.
        painter.setBrush(WithAlpha(kWhite, 60 + int((state >> 4) % 120) * (150 - int(y)) / 150));
        painter.drawEllipse(QPointF(x, y), 0.7, 0.7);
    }

    painter.setBrush(QColor(0x5b, 0x5f, 0x9a));
    // Each ridge is filled down to the bottom edge, so they must be drawn from far to near; the
    // sun is already down and gets covered too.
    painter.drawPath(Ridge(w, h, {h * 0.70, h * 0.64, h * 0.69, h * 0.62, h * 0.67}));
    painter.setBrush(QColor(0x36, 0x3f, 0x75));
    painter.drawPath(Ridge(w, h, {h * 0.76, h * 0.80, h * 0.73, h * 0.77, h * 0.71}));
    painter.setBrush(Vertical(h * 0.8, h, QColor(0x1c, 0x24, 0x4b), QColor(0x0d, 0x12, 0x27)));
    painter.drawPath(Ridge(w, h, {h * 0.86, h * 0.82, h * 0.87, h * 0.84, h * 0.88}));
    return image;
}

QImage PaintIdleOverlay(const ProgramPicture& picture)
{
    // Mostly transparent: a shade under the status bar, the clock and date, a shade over the soft keys.
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const qreal w = picture.width;
    const qreal h = picture.height;
    // Both shades reach alpha 0 at their inner edge, so no line shows where they stop.
    painter.fillRect(QRectF(0, 0, w, 28), Vertical(0, 28, WithAlpha(Qt::black, 120), WithAlpha(Qt::black, 0)));
    painter.fillRect(QRectF(0, h - 90, w, 90), Vertical(h - 90, h, WithAlpha(Qt::black, 0), WithAlpha(Qt::black, 90)));

    const QRectF clock(0, 40, w, 60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(Qt::black, 70));
    // The shadow uses the same text, font and box as the white clock, so the two differ only by
    // the 1.5-pixel shift.
    painter.drawPath(TextPath(QStringLiteral("10:08"), SansFont(54), clock).translated(0, 1.5));
    painter.setBrush(kWhite);
    painter.drawPath(TextPath(QStringLiteral("10:08"), SansFont(54), clock));
    const QRectF date(0, 104, w, 20);
    painter.setBrush(WithAlpha(Qt::black, 70));
    painter.drawPath(TextPath(QStringLiteral("5月18日  星期六"), SansFont(14), date).translated(0, 1));
    painter.setBrush(WithAlpha(kWhite, 230));
    painter.drawPath(TextPath(QStringLiteral("5月18日  星期六"), SansFont(14), date));
    return image;
}

QImage PaintPopupBackdrop(const ProgramPicture& picture)
{
    QImage image = NewPicture(picture.width, picture.height);
    image.fill(WithAlpha(QColor(0x06, 0x10, 0x1c), 140));
    return image;
}

QImage PaintGridBackdrop(const ProgramPicture& picture)
{
    // A white mount with a soft shadow, slightly larger than the thumbnail it sits behind.
    QImage image = NewPicture(picture.width, picture.height);
    QPainter painter(&image);
    Smooth(painter);
    const QRectF mount(2, 1, picture.width - 4, picture.height - 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(QColor(0x1c, 0x35, 0x4f), 40));
    // The mount leaves 4 pixels free below it. Moved down 2.5 and grown by 1, the shadow ends half
    // a pixel inside the picture's bottom edge, so it isn't cut off.
    painter.drawRoundedRect(mount.translated(0, 2.5).adjusted(-1, 0, 1, 1), 8, 8);
    painter.setPen(QPen(QColor(0xcf, 0xdb, 0xe6), 1));
    painter.setBrush(Vertical(mount.top(), mount.bottom(), kWhite, QColor(0xee, 0xf3, 0xf8)));
    painter.drawRoundedRect(mount, 7, 7);
    return image;
}

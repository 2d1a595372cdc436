/*
 * Compares two pictures over the larger width and height, counting the changed pixels, growing a
 * box around them and painting the difference picture in one pass. A pixel changes when its colour
 * distance exceeds the limit or when only one picture covers it.
 */
#include "PixelDiff.h"

#include <algorithm>

namespace {

constexpr double kLargestDelta = 35215.0;  // the largest YIQ distance of two colours
constexpr QRgb kChangedColour = qRgb(255, 0, 64);

// Lays a channel over white: alpha 0 gives 255, alpha 255 the channel itself, and channel 0 at
// alpha 128 gives 127.
double Blended(int channel, int alpha) { return 255.0 + (channel - 255.0) * alpha / 255.0; }

// The result is a squared distance: black against white gives about 32857.
double YiqDelta(QRgb a, QRgb b)
{
    const double r1 = Blended(qRed(a), qAlpha(a)), g1 = Blended(qGreen(a), qAlpha(a)), b1 = Blended(qBlue(a), qAlpha(a));
    const double r2 = Blended(qRed(b), qAlpha(b)), g2 = Blended(qGreen(b), qAlpha(b)), b2 = Blended(qBlue(b), qAlpha(b));
    const double dr = r1 - r2, dg = g1 - g2, db = b1 - b2;
    const double y = dr * 0.29889531 + dg * 0.58662247 + db * 0.11448223;
    const double i = dr * 0.59597799 - dg * 0.27417610 - db * 0.32180189;
    const double q = dr * 0.21147017 - dg * 0.52261711 + db * 0.31114694;
    return 0.5053 * y * y + 0.299 * i * i + 0.1957 * q * q;
}

// Grey, a tenth of the way from white, so the changed pixels stand out.
QRgb Faded(QRgb pixel)
{
    const double y = Blended(qRed(pixel), qAlpha(pixel)) * 0.29889531 + Blended(qGreen(pixel), qAlpha(pixel)) * 0.58662247
                     + Blended(qBlue(pixel), qAlpha(pixel)) * 0.11448223;
    // The 0.5 rounds to the nearest whole number; black becomes 230 and white stays 255.
    const int grey = int(255.0 + (y - 255.0) * 0.1 + 0.5);
    return qRgb(grey, grey, grey);
}

} // namespace

PixelDiff ComparePixels(const QImage& before, const QImage& after, double threshold)
{
    // ARGB32 keeps colours unmultiplied by alpha, as Blended expects.
    const QImage a = before.convertToFormat(QImage::Format_ARGB32);
    const QImage b = after.convertToFormat(QImage::Format_ARGB32);
    const int width = std::max(a.width(), b.width());
    const int height = std::max(a.height(), b.height());
    // The threshold is squared to match the squared distance: 0.1 gives 352.15, so a grey step of
    // 26 (341.6) passes and 27 (368.4) counts as changed.
    const double limit = kLargestDelta * threshold * threshold;
    PixelDiff diff;
    diff.difference = QImage(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(diff.difference.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool inA = x < a.width() && y < a.height();
            const bool inB = x < b.width() && y < b.height();
            const QRgb pa = inA ? a.pixel(x, y) : 0;
            const QRgb pb = inB ? b.pixel(x, y) : 0;
            // Where neither picture reaches, both values are 0 and the spot is unchanged. Two
            // fully transparent pixels also match, whatever their hidden colours.
            const bool changed = inA != inB || (pa != pb && YiqDelta(pa, pb) > limit);
            out[x] = changed ? kChangedColour : Faded(inB ? pb : pa);
            if (changed) {
                ++diff.changed;
                diff.box = diff.box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return diff;
}

/*
 * Measures a font once and uses the two base sizes to turn template rectangles into pixels.
 */
#include "DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace {

// MulDiv: rounded to the nearest pixel.
int Scale(int units, int base, int divisor) { return int(std::lround(double(units) * base / divisor)); }

} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halves with rounding up: letters measuring 390 pixels give 390 / 26 = 15, then (15 + 1) / 2
    // = 8.
    m_nBaseX = (letters / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

QRect DialogUnits::Map(int x, int y, int cx, int cy) const
{
    return QRect(Scale(x, m_nBaseX, 4), Scale(y, m_nBaseY, 8), Scale(cx, m_nBaseX, 4), Scale(cy, m_nBaseY, 8));
}

#pragma once

#include <QRect>

class QFont;

// Converts dialog-template units to pixels for a dialog font, the way the
// original platform lays out its templates: x in quarters of the average
// character width, y in eighths of the character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    QRect Map(int x, int y, int cx, int cy) const;

private:
    int m_nBaseX;
    int m_nBaseY;
};

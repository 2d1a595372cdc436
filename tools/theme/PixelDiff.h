#pragma once

#include <QImage>
#include <QRect>

// Two pictures compared pixel by pixel. The colour distance is the YIQ-based one of pixelmatch
// (Kotsarenko and Ramos), colours over white by their alpha; `threshold` 0..1 is the fraction of
// the largest possible distance a pixel may move and still count as the same, 0 meaning any change.
struct PixelDiff {
    long changed = 0;
    QRect box;          // the changed pixels' bounding box, empty when none changed
    QImage difference;  // changed pixels in one strong colour over a faded copy of `after`
};

// Pictures of different sizes are compared over the larger size; pixels only one has count as changed.
PixelDiff ComparePixels(const QImage& before, const QImage& after, double threshold);

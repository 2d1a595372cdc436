/*
 * Checks ComparePixels, which takes two pictures and a threshold and returns the number of changed
 * pixels, the rectangle around them and a picture of the difference. The pictures are small and
 * mostly of one colour, so counts and rectangles can be worked out by hand. The thresholds run
 * from 0, where any change counts, to 1.
 */
#include "PixelDiff.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Solid(QColor colour, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(PixelDiff, CountsAndBoundsTheChangedPixels)
{
    const QImage before = Solid(Qt::white);
    QImage after = before;
    after.setPixel(2, 1, qRgb(0, 0, 0));
    after.setPixel(5, 4, qRgb(0, 0, 0));
    const PixelDiff diff = ComparePixels(before, after, 0.0);
    EXPECT_EQ(diff.changed, 2);
    // Columns 2 to 5 and rows 1 to 4 hold both pixels, ends included, so width and height are 4.
    EXPECT_EQ(diff.box, QRect(2, 1, 4, 4));
    ASSERT_EQ(diff.difference.size(), before.size());
    EXPECT_EQ(diff.difference.pixel(2, 1), diff.difference.pixel(5, 4));
    EXPECT_NE(diff.difference.pixel(2, 1), diff.difference.pixel(0, 0)) << "changed pixels stand out";

    const PixelDiff same = ComparePixels(before, before, 0.0);
    EXPECT_EQ(same.changed, 0);
    EXPECT_TRUE(same.box.isEmpty());
}

TEST(PixelDiff, TheThresholdIsAFractionOfTheLargestYiqDistance)
{
    struct Case {
        QColor before, after;
        double threshold;
        bool changed;
    };
    // Black against white lies above 0.95 on the scale but not above 1.0. The last case has no
    // distance at threshold 0 and passes, so a pixel must exceed the threshold to count.
    const Case kCases[] = {
        {QColor(200, 40, 40), QColor(201, 40, 40), 0.0, true},   // any change at 0
        {QColor(200, 40, 40), QColor(201, 40, 40), 0.01, false}, // one step passes a small threshold
        {QColor(200, 40, 40), QColor(40, 40, 200), 0.1, true},
        {Qt::black, Qt::white, 0.95, true},
        {Qt::black, Qt::white, 1.0, false},
        // Transparent over white reads as white.
        {QColor(0, 0, 0, 0), Qt::white, 0.0, false},
    };
    for (const Case& c : kCases) {
        QImage before(1, 1, QImage::Format_ARGB32), after(1, 1, QImage::Format_ARGB32);
        before.setPixel(0, 0, c.before.rgba());
        after.setPixel(0, 0, c.after.rgba());
        EXPECT_EQ(ComparePixels(before, after, c.threshold).changed, c.changed ? 1 : 0)
            << c.before.name(QColor::HexArgb).toStdString() << " -> " << c.after.name(QColor::HexArgb).toStdString()
            << " at " << c.threshold;
    }
}

TEST(PixelDiff, PixelsOnlyOnePictureHasAreChanged)
{
    // The first four rows match; rows 4 and 5 exist in one picture alone, 2 * 4 = 8 pixels. They
    // count even at 1.0, where black against white passes.
    const PixelDiff diff = ComparePixels(Solid(Qt::red, 4, 4), Solid(Qt::red, 4, 6), 1.0);
    EXPECT_EQ(diff.changed, 8);
    EXPECT_EQ(diff.box, QRect(0, 4, 4, 2));
}

/*
 * Measures a text first, then draws it opaque on a blue buffer and checks the pixels just inside
 * and just outside the measured box.
 */
#include "BackBuffer.h"
#include "TextMetrics.h"

#include <gtest/gtest.h>

namespace {

// Opaque text fills exactly its box: the measured one must be the same.
TEST(TextMetrics, TheMeasuredBoxIsTheBoxTextOutFills)
{
    const Colour blue = MakeColour(0, 0, 255);
    for (const char* text : {"图标路径：", "cfg\\e2.jpg", "W"}) {
        SCOPED_TRACE(text);
        const TextExtent size = MeasureSurfaceText(text);
        ASSERT_GT(size.width, 0);
        ASSERT_GT(size.height, 0);
        BackBuffer buffer(size.width + 40, size.height + 40);
        buffer.Fill(Rect{0, 0, buffer.Width(), buffer.Height()}, blue);
        buffer.OpenSurface()->TextOut(10, 10, text);
        EXPECT_NE(buffer.PixelAt(10, 10), blue);
        // The box's last pixel is at 10 + size - 1. The 40 spare pixels leave a blue margin of 30
        // beyond it to the right and below.
        EXPECT_NE(buffer.PixelAt(10 + size.width - 1, 10 + size.height - 1), blue);
        EXPECT_EQ(buffer.PixelAt(10 + size.width, 10), blue);
        EXPECT_EQ(buffer.PixelAt(10, 10 + size.height), blue);
    }
    EXPECT_EQ(MeasureSurfaceText("").width, 0);
    EXPECT_GT(MeasureSurfaceText("ini路径：").width, MeasureSurfaceText("ini").width);
}

} // namespace

/*
 * Pins down the hit rule: a point on an edge is outside, and an empty or inverted rectangle
 * contains nothing.
 */
#include "InputTestSupport.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

TEST(HitTest, IsStrictOnAllFourSides)
{
    ScopedWorkDir dir;
    RecordingHost host;
    const CLumvexView view(host);
    struct Case {
        int x;
        int y;
        Rect rect;
        bool inside;
    };
    // For x only 11 to 29 are inside, 19 columns of a 20-wide zone; two zones sharing an edge
    // therefore never both claim a point.
    const Rect zone{10, 20, 30, 40};
    const Case cases[] = {
        {15, 25, zone, true},   {11, 21, zone, true},  {29, 39, zone, true},   {10, 25, zone, false},
        {30, 25, zone, false},  {15, 20, zone, false}, {15, 40, zone, false},  {9, 25, zone, false},
        {15, 41, zone, false},  {0, 0, Rect{}, false}, {5, 5, Rect{10, 10, 0, 0}, false},
        {-5, -5, Rect{-10, -10, 0, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.HitTest(c.x, c.y, c.rect), c.inside) << c.x << ", " << c.y << " in " << FormatRect(c.rect);
}

} // namespace

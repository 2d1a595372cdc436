/*
 * Checks that a wheel event moves one of two level indicators by a single step, wrapping at the
 * top, and requests the display once without erasing.
 */
#include "InputTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseWheel, EveryEventRepaintsTheDisplayWithoutErasing)
{
    ScopedWorkDir dir;
    CountingHost host(600, 800);
    CLumvexView view(host);
    struct Case {
        int delta;
        int signal;
        int battery;
    };
    // From 3 and 3: forward steps the signal, anything else the battery.
    const Case cases[] = {{120, 4, 3}, {1, 5, 3}, {7, 0, 3}, {-120, 0, 0}, {0, 0, 1}, {-1, 0, 2}, {-9999, 0, 3},
                          {-1, 0, 0}, {240, 1, 0}};
    // The cases share one view and build on each other: the signal runs 3, 4, 5, 0 and the battery
    // 3, 0, 1, 2, 3, 0. Reordering them breaks the expected values.
    for (const Case& c : cases) {
        host.requests.clear();
        view.OnMouseWheel(c.delta);
        EXPECT_EQ(view.m_nSignalLevel, c.signal) << c.delta;
        EXPECT_EQ(view.m_nBatteryLevel, c.battery) << c.delta;
        EXPECT_EQ(host.requests, (std::vector<CountingHost::Request>{{kDisplay, false}}));
    }
}

} // namespace

#include "Stretch.h"

#include <gtest/gtest.h>

namespace {

TEST(Stretch, BarsFollowTheLayoutAndFramePiecesTheirSide)
{
    struct Case {
        const char* id;
        StretchAxes axes;
    };
    const Case kCases[] = {
        {"softkey_lft_bg_std", kHeightStretched},    // its own width, the soft key's height
        {"header_bg_std", kHeightStretched},
        {"scrollbar_track_center_std", kHeightStretched},
        {"optmenu_bg_std", kBothStretched},           // each screen's menu width, as tall as its entries
        {"navtab_tab_sel", kHeightStretched},         // as tall as the tab row's picture
        {"aia_bg_std", kNotStretched},                // the display's fixed width, its own height
        {"settings_std", kNotStretched},              // drawn at the standard cell size
        {"mm_imgcontain01_top_h", kWidthStretched},
        {"mm_imgcontain01_left_h", kHeightStretched},
        {"mm_imgcontain01_topleft_h", kNotStretched},
        {"setting_bg_h", kBothStretched},
        {"setting_bottom_h", kWidthStretched},
    };
    for (const Case& c : kCases) {
        const ThemePicture* picture = FindThemePicture(c.id);
        ASSERT_NE(picture, nullptr) << c.id;
        EXPECT_EQ(StretchOf(*picture), c.axes) << c.id;
    }
}

} // namespace

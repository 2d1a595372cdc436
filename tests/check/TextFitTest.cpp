#include "LumvexDoc.h"
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"
#include "TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TextFit : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;

    std::vector<TextOverflow> Overflows()
    {
        CLumvexDoc doc;
        CLumvexView view(host);
        return FindTextOverflows(view);
    }
};

const TextOverflow* Find(const std::vector<TextOverflow>& overflows, const std::string& text, const char* section)
{
    const auto found = std::find_if(overflows.begin(), overflows.end(), [&](const TextOverflow& overflow) {
        return overflow.text == text && overflow.fontSection == section;
    });
    return found == overflows.end() ? nullptr : &*found;
}

// At the default 14 px the handset shows "FM 收音机" as "M 收音机".
TEST_F(TextFit, DefaultCaptionsWiderThanTheirCellAreNamed)
{
    const std::vector<TextOverflow> overflows = Overflows();
    const TextOverflow* radio = Find(overflows, "FM 收音机", "Font_GriditemStd");
    ASSERT_TRUE(radio);
    EXPECT_EQ(radio->screen, SCREEN_MAINMENU);
    EXPECT_EQ(radio->fontSize, 14);
    EXPECT_EQ(radio->boxWidth, 49);
    EXPECT_GT(radio->textWidth, 49);
    EXPECT_FALSE(Find(overflows, "工具", "Font_GriditemStd"));
    // The focused style is the same by default: no second report of the same caption.
    EXPECT_FALSE(Find(overflows, "FM 收音机", "Font_GriditemH"));
    // Entries moved off the display show no caption to cut.
    EXPECT_FALSE(Find(overflows, "最近呼叫", "Font_GriditemStd"));
}

TEST_F(TextFit, FollowsTheThemesSizes)
{
    WriteFile("ini/common.ini", "[Font_GriditemStd]\nSize=8\n[Font_GriditemH]\nSize=20\n");
    const std::vector<TextOverflow> overflows = Overflows();
    EXPECT_FALSE(Find(overflows, "FM 收音机", "Font_GriditemStd"));
    const TextOverflow* focused = Find(overflows, "通讯录", "Font_GriditemH");
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->fontSize, 20);

    // Wider cells give the captions room.
    WriteFile("ini/common.ini", "");
    WriteFile("ini/mainmenu.ini", "[ZImageContainer_1]\nBg_Size_Std=74\n");
    EXPECT_FALSE(Find(Overflows(), "FM 收音机", "Font_GriditemStd"));
}

} // namespace

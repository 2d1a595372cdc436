#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>

namespace {

// Points (default theme heights, the input fixture): the focused contacts icon at
// (190, 260), the messages icon at (110, 340), a list row at (100, 200) and at (100, 300), the
// right soft key at (250, 420), the left one at (100, 420), option entry 0 at
// (100, 394), the change-view key at (278, 730).
struct Change {
    const char* name;
    int start;
    const char* hover;   // leaves a hovered row or option entry behind
    const char* change;  // then changes the screen or the file manager's view
    int screen;
};

const Change kChanges[] = {
    {"a contacts row, back, messages", SCREEN_MAINMENU, "click 190 260\nmove 100 200",
     "click 250 420\nmove 110 340\nclick 110 340", SCREEN_MESSAGES},
    {"a contacts option entry, back twice, the idle menu", SCREEN_CONTACTS, "click 100 420\nmove 100 394",
     "click 250 420\nclick 250 420\nclick 250 420\nclick 100 420", SCREEN_IDLE},
    {"a file-manager row, then thumbnails", SCREEN_FILEMANAGER, "move 100 300", "click 278 730",
     SCREEN_FILEMANAGER},
    {"the music key from a hovered list", SCREEN_CONTACTS, "move 100 200", "click 110 570", SCREEN_MULTIMEDIA},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

struct ScreenChanges : ::testing::TestWithParam<Change> {
    ScopedWorkDir dir;
};

TEST_P(ScreenChanges, LeaveNothingHighlighted)
{
    const Change& change = GetParam();
    WriteInputFixture();
    ReplayPhone phone;
    phone.Start(change.start);
    ASSERT_TRUE(phone.Play(change.hover));
    const CLumvexView& view = phone.View();
    ASSERT_FALSE(view.m_curListRow.rect.IsEmpty() && view.m_curOption.rect.IsEmpty());

    ASSERT_TRUE(phone.Play(change.change));
    EXPECT_EQ(view.m_nScreen, change.screen);
    EXPECT_TRUE(view.m_curListRow.rect.IsEmpty());
    EXPECT_TRUE(view.m_curListRow.strText.empty());
    EXPECT_TRUE(view.m_curOption.rect.IsEmpty());
    EXPECT_TRUE(view.m_curOption.strText.empty());
    // The fixture's focused-row frame is nowhere on the display.
    for (int y = kDisplay.top; y < kDisplay.bottom; y += 3)
        for (int x = kDisplay.left; x < kDisplay.right; x += 3)
            ASSERT_NE(phone.Host().PixelAt(x, y), ColourOf(fixture::kRowFocus)) << x << ", " << y;
}

std::string ChangeName(const ::testing::TestParamInfo<Change>& info)
{
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Replays, ScreenChanges, ::testing::ValuesIn(kChanges), ChangeName);

// The phone on the main menu of the input fixture.
struct ScreenChange : ::testing::Test {
    ScopedWorkDir dir;
    std::optional<ReplayPhone> phone;

    void SetUp() override
    {
        WriteInputFixture();
        phone.emplace();
        phone->Start(SCREEN_MAINMENU);
    }
};

TEST_F(ScreenChange, TheNextScreenHighlightsWhatThePointerEnters)
{
    ASSERT_TRUE(phone->Play("click 190 260\nmove 100 200\nclick 250 420\nmove 110 340\nclick 110 340\nmove 100 200"));
    const CLumvexView& view = phone->View();
    ASSERT_EQ(view.m_nScreen, SCREEN_MESSAGES);
    EXPECT_EQ(view.m_curListRow.rect, view.m_aListRows[1].rect);
    EXPECT_FALSE(view.m_curListRow.strText.empty());
}

TEST_F(ScreenChange, TheMainMenuKeepsItsFocusedIcon)
{
    // Messages, back to the main menu: the icon left is still the focused one.
    ASSERT_TRUE(phone->Play("move 110 340\nclick 110 340\nmove 100 200\nclick 250 420"));
    const CLumvexView& view = phone->View();
    ASSERT_EQ(view.m_nScreen, SCREEN_MAINMENU);
    EXPECT_EQ(view.m_rcFocus, (Rect{89, 315, 138, 364}));
    EXPECT_EQ(view.m_curMenuItem.strLabel, "信息");
}

} // namespace

/*
 * Feeds button presses and releases to the view and checks the screen it ends on, its menu and
 * thumbnail flags, the pictures it draws at once and the repaints it asks for. The tests put a
 * view into a state by writing its fields, send the events, then read host.log for direct drawing
 * and host.invalidated for repaint requests. None of them paints first, so the option entries and
 * list rows get their rectangles by hand. Views built in a loop share one host, so the records are
 * cleared before a step whose output is compared.
 */
#include "InputTestSupport.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ClickHandling : ::testing::Test {
    // The folder is declared before the host, so it is built first and destroyed last. gtest calls
    // SetUp after both exist, so the pictures are written before a test body builds its view.
    ScopedWorkDir dir;
    RecordingHost host;

    void SetUp() override { WriteInputFixture(); }

    // Compares the path exactly as the view handed it to the surface, backslashes included,
    // although the fixture writes the same files with forward slashes. It searches everything
    // logged since the last Clear, so a picture from an earlier step counts too.
    bool Drew(const std::string& picture) const
    {
        const auto ops = host.log.OfKind(DrawOp::Kind::Picture);
        return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.picture == picture; });
    }
};

TEST_F(ClickHandling, TheTwoActiveOptionEntries)
{
    struct Case {
        int screen;
        int entry;
        int to;
        bool optionAfter;
    };
    // The main menu's "查看内存" leaves the flag for the tabs screen to clear when drawn.
    const Case cases[] = {
        {SCREEN_IDLE, 2, SCREEN_CREATEMESSAGE, false},
        {SCREEN_MAINMENU, 0, SCREEN_TABS, true},
    };
    for (const Case& c : cases) {
        CLumvexView view(host);
        view.m_nScreen = c.screen;
        view.m_bOptionMenu = true;
        // The entries stack upwards in steps of 24 and share their edges: entry 0 spans y 382 to
        // 406, entry 1 358 to 382, entry 2 334 to 358.
        for (int i = 0; i < 8; ++i)
            view.m_aOptionItems[i].rect = Rect{72, 382 - 24 * i, 224, 406 - 24 * i};
        const Rect& entry = view.m_aOptionItems[c.entry].rect;

        // Every other entry, and the entry's own edges, do nothing.
        for (int i = 0; i < 8; ++i) {
            if (i != c.entry)
                view.OnLButtonUp(100, view.m_aOptionItems[i].rect.top + 10);
        }
        view.OnLButtonUp(entry.left, entry.top + 10);
        // For entry 2 this is y 358, also the top edge of entry 1, so counting either edge as
        // inside would hit an entry here.
        view.OnLButtonUp(100, entry.bottom);
        ASSERT_EQ(view.m_nScreen, c.screen);
        ASSERT_TRUE(view.m_bOptionMenu);

        // Cleared so that the comparison below sees only what the hit itself asks for: one
        // request, for the whole display.
        host.invalidated.clear();
        view.OnLButtonUp(100, entry.top + 10);
        EXPECT_EQ(view.m_nScreen, c.to);
        EXPECT_EQ(view.m_bOptionMenu, c.optionAfter);
        EXPECT_EQ(host.invalidated, std::vector<Rect>{kDisplay});
    }
}

TEST_F(ClickHandling, TheFirstRowOpensTheNextList)
{
    struct Case {
        int screen;
        int to;  // the same screen: the row opens nothing there
    };
    const Case cases[] = {
        {SCREEN_POPUP, SCREEN_PROFILES},        {SCREEN_FILEMANAGER, SCREEN_MEMORYCARD},
        {SCREEN_MEMORYCARD, SCREEN_MEMORYCARD}, {SCREEN_MULTIMEDIA, SCREEN_MULTIMEDIA},
        {SCREEN_CONTACTS, SCREEN_CONTACTS},
    };
    for (const Case& c : cases) {
        CLumvexView view(host);
        view.m_nScreen = c.screen;
        view.m_aListRows[0].rect = Rect{72, 170, 312, 200};
        view.m_aListRows[1].rect = Rect{72, 200, 312, 230};
        view.m_nListCount = 2;
        // Row 0 ends at y 200 and row 1 starts there. Hits are strict on both sides, so this
        // release belongs to neither row.
        view.OnLButtonUp(100, 200);  // the rows' common edge
        view.OnLButtonUp(100, 215);  // the second row
        ASSERT_EQ(view.m_nScreen, c.screen);
        // 170 < 185 < 200, so this hits row 0. Where the case names its own screen as the target,
        // the check proves that the hit leaves the screen alone.
        view.OnLButtonUp(100, 185);
        EXPECT_EQ(view.m_nScreen, c.to) << c.screen;
    }
}

TEST_F(ClickHandling, TheLeftKeysReleaseFollowsTheThemeHeightItsPressDoesNot)
{
    // A left bar 40 high: its rectangle starts at y 402, the press band at 406 all the same.
    WriteFile("ini/common.ini", "[ZSoftKey_Left]\nPadding_Top=7\n");
    CLumvexView view(host);
    // 442 - 40 = 402, so y 404 is inside the release rectangle (402 < 404) but above the press
    // band (404 < 406). The press therefore lights nothing, while the release at the same point
    // opens the menu.
    view.OnLButtonDown(100, 404);
    EXPECT_FALSE(Drew("icons\\softkey_lft_bg_sel.png"));
    view.OnLButtonUp(100, 404);
    EXPECT_TRUE(view.m_bOptionMenu);

    view.m_bOptionMenu = false;
    // 402 is the top edge of the taller bar and edges do not count. The flag was reset just
    // before, so a hit here would show as true.
    view.OnLButtonUp(100, 402);
    EXPECT_FALSE(view.m_bOptionMenu);
}

TEST_F(ClickHandling, TheTabsScreensMenuFlagIsSetByTheLeftKey)
{
    CLumvexView view(host);
    view.m_nScreen = SCREEN_TABS;
    // With the fixture's 36-high bar the left key starts at 442 - 36 = 406, so y 420 is well
    // inside it.
    view.OnLButtonUp(100, 420);
    EXPECT_TRUE(view.m_bOptionMenu);
    EXPECT_EQ(host.invalidated, std::vector<Rect>{kDisplay});
}

TEST_F(ClickHandling, TheReleaseStepsSeeWhatTheEarlierOnesDid)
{
    // A focused icon lying under the back key: the release goes to the main
    // menu and then opens the icon in the same step.
    CLumvexView view(host);
    // Placed so that (250, 420) lies in the icon and in the back key at once, which lets one
    // release trigger both steps.
    view.m_curMenuItem.rect = Rect{200, 400, 300, 440};
    view.m_curMenuItem.strStdImage = "ctact_std";
    view.OnLButtonUp(250, 420);
    EXPECT_EQ(view.m_nScreen, SCREEN_CONTACTS);
    // One request comes from going back to the main menu and one from opening the icon; they are
    // not merged.
    EXPECT_EQ(host.invalidated, (std::vector<Rect>{kDisplay, kDisplay}));
}

TEST_F(ClickHandling, AMenuImageIdIsSearchedForItsWords)
{
    // The search looks for a word anywhere in the id and respects case: "ctact_ani" opens the
    // contacts, "CTACT_STD" opens nothing. "fm_radio_x" holds two words, so its result depends on
    // the order in which they are tried.
    struct Case {
        const char* image;
        int to;
    };
    // "radio" comes before "fm"; no word leaves the main menu.
    const Case cases[] = {
        {"fm_radio_x", SCREEN_FMRADIO}, {"xmsgx", SCREEN_MESSAGES},   {"my_settings", SCREEN_POPUP},
        {"fm", SCREEN_FILEMANAGER},    {"calculator", SCREEN_CALCULATOR}, {"ctact_ani", SCREEN_CONTACTS},
        {"CTACT_STD", SCREEN_MAINMENU}, {"", SCREEN_MAINMENU},         {"games_std", SCREEN_MAINMENU},
    };
    for (const Case& c : cases) {
        CLumvexView view(host);
        view.m_nScreen = SCREEN_MAINMENU;
        // Only the id is replaced. The icon's rectangle stays the one a new view starts with, 168
        // to 217 by 240 to 289, and the release at (190, 260) falls inside it.
        view.m_curMenuItem.strStdImage = c.image;
        host.invalidated.clear();
        view.OnLButtonUp(190, 260);
        EXPECT_EQ(view.m_nScreen, c.to) << c.image;
        EXPECT_EQ(host.invalidated.size(), c.to == SCREEN_MAINMENU ? 0u : 1u) << c.image;
    }
}

TEST_F(ClickHandling, EveryReleaseRedrawsTheSoftKeyBarButTheOneThatClosesTheMenu)
{
    CLumvexView view(host);
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{100, 420}, std::pair{250, 420}}) {
        // The release on the left key sets this flag. Left set, it would turn the next release, on
        // the right key, into the one that closes the menu and draws nothing.
        view.m_bOptionMenu = false;
        host.log.Clear();
        view.OnLButtonUp(x, y);
        EXPECT_TRUE(Drew("icons\\softkey_lft_bg_std.png")) << x;
        EXPECT_TRUE(Drew("icons\\softkey_rgt_bg_std.png")) << x;
    }
    view.m_nScreen = SCREEN_IDLE;
    view.m_bOptionMenu = true;
    host.log.Clear();
    host.invalidated.clear();
    // With the menu open the right key only closes it: the screen stays, and the single request
    // for the display replaces the direct drawing of the bar.
    view.OnLButtonUp(250, 420);
    EXPECT_FALSE(view.m_bOptionMenu);
    EXPECT_EQ(view.m_nScreen, SCREEN_IDLE);
    EXPECT_TRUE(host.log.ops.empty());
    EXPECT_EQ(host.invalidated, std::vector<Rect>{kDisplay});
}

TEST_F(ClickHandling, PressesAskForNoRepaint)
{
    CLumvexView view(host);
    for (int screen = 0; screen < kScreenCount; ++screen) {
        view.m_nScreen = screen;
        // A press at (278, 730) can turn the thumbnails on, so the flag is reset to give each
        // screen the same start.
        view.m_bThumbnailView = false;
        for (const auto& [x, y] : {std::pair{100, 420}, std::pair{250, 420}, std::pair{278, 730}, std::pair{230, 314},
                                   std::pair{190, 260}, std::pair{10, 10}})
            view.OnLButtonDown(x, y);
    }
    // This body key changes the screen on the press itself. The requests are not cleared anywhere
    // in this test, so the last check covers this press and the whole loop.
    view.OnLButtonDown(110, 570);
    EXPECT_EQ(view.m_nScreen, SCREEN_MULTIMEDIA);
    EXPECT_TRUE(host.invalidated.empty());
}

TEST_F(ClickHandling, TheHighlightedRowOrCellIsPressed)
{
    struct Case {
        int screen;
        bool bThumbnails;
        const char* background;  // nullptr: no pressed look
    };
    // The thumbnail flag selects the cell background on the file manager, while the media screen
    // keeps the row background even with the flag set.
    const Case cases[] = {
        {SCREEN_MULTIMEDIA, false, "icons\\setting_bg_hs.png"},
        {SCREEN_MYMEDIA, true, "icons\\setting_bg_hs.png"},
        {SCREEN_MESSAGES, false, "icons\\setting_bg_hs.png"},
        {SCREEN_POPUP, false, "icons\\setting_bg_hs.png"},
        {SCREEN_FILEMANAGER, false, "icons\\setting_bg_hs.png"},
        {SCREEN_FILEMANAGER, true, "icons\\griditem_bg_hs.png"},
        {SCREEN_MEMORYCARD, true, "icons\\griditem_bg_hs.png"},
        {SCREEN_PROFILES, false, nullptr},
        {SCREEN_CONTACTS, false, nullptr},
        {SCREEN_IDLE, false, nullptr},
    };
    for (const Case& c : cases) {
        CLumvexView view(host);
        view.m_nScreen = c.screen;
        view.m_bThumbnailView = c.bThumbnails;
        // The press is tested against the highlighted item alone, so no list rows are needed. With
        // x from 72 to 147, 146 is the last column inside.
        view.m_curListRow = KeyZone{"行", Rect{72, 200, 147, 291}, "fm_image_small"};
        host.log.Clear();
        view.OnLButtonDown(147, 250);  // on the edge: outside
        EXPECT_TRUE(host.log.ops.empty()) << c.screen;
        view.OnLButtonDown(146, 250);
        if (c.background) {
            const auto pictures = host.log.OfKind(DrawOp::Kind::Picture);
            ASSERT_FALSE(pictures.empty()) << c.screen;
            // The background must be the first picture logged, since whatever is drawn after it
            // lies on top.
            EXPECT_EQ(pictures[0].picture, c.background) << c.screen;
            EXPECT_EQ(pictures[0].rect, view.m_curListRow.rect);
        } else {
            EXPECT_TRUE(host.log.ops.empty()) << c.screen;
        }
    }
}

TEST_F(ClickHandling, ABodyKeyWithoutItsPictureStillActs)
{
    // The pressed look is optional: with its picture gone nothing is drawn, yet the first key
    // still switches to thumbnails and the second still changes the screen.
    QFile::remove("cfg/music_button_down.bmp");
    QFile::remove("cfg/change_view.png");
    CLumvexView view(host);
    view.m_nScreen = SCREEN_MEMORYCARD;
    view.OnLButtonDown(278, 730);
    EXPECT_TRUE(view.m_bThumbnailView);
    view.OnLButtonDown(110, 570);
    EXPECT_EQ(view.m_nScreen, SCREEN_MULTIMEDIA);
    EXPECT_TRUE(host.log.OfKind(DrawOp::Kind::Picture).empty());
}

} // namespace

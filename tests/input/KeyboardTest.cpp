/*
 * Sends key flags to the view and checks two separate paths. A key press draws its highlight
 * pictures straight onto the window and asks for no repaint; the matching release draws nothing
 * itself but requests the display, and that repaint wipes the highlight. The first tests use the
 * recording host to compare pictures and rectangles, while the last one runs both paths through
 * ReplayPhone and reads pixels before and after the release.
 */
#include "InputTestSupport.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

struct Keyboard : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;

    void SetUp() override { WriteInputFixture(); }

    struct Drawn {
        std::string picture;
        Rect rect;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    // Clears the log first, so the result holds this press's pictures alone, in the order drawn.
    // That order matters: the calculator cases expect the key before its symbol.
    std::vector<Drawn> Press(CLumvexView& view, unsigned nFlags)
    {
        host.log.Clear();
        view.OnKeyDown(nFlags);
        std::vector<Drawn> drawn;
        for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture))
            drawn.push_back({op.picture, op.rect});
        return drawn;
    }
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace that holds
// Keyboard. Without it a failed comparison would print raw bytes instead of paths and rectangles.
void PrintTo(const Keyboard::Drawn& drawn, std::ostream* out) { *out << drawn.picture << " " << FormatRect(drawn.rect); }

TEST_F(Keyboard, TheFiveWayKeyLightsItsPictures)
{
    // Five-way pictures 20 x 16 sit 5 above the 36-high soft-key bar; calculator
    // keys 30 x 30 at y 301, symbols 10 x 12 at (104, 237).
    const Rect player{78, 385, 98, 401};
    // The player's rectangle above follows from the display's bottom: 442 - 36 - 5 = 401, and 401
    // - 16 = 385. The calculator's places are fixed numbers here.
    const Rect calcKey{92, 301, 122, 331};
    const Rect symbol{104, 237, 114, 249};
    struct Case {
        int screen;
        unsigned flags;
        std::vector<Drawn> drawn;
    };
    // The flags are matched on more than the low byte. The arrows count only with 0x100 set, so
    // 0x0148 lights "up" and 0x0048 does nothing, while Enter counts only without it: 0x001c
    // works, 0x011c does not. 0x414d is the right arrow again with 0x4000 added for a repeat.
    const Case cases[] = {
        {SCREEN_FMRADIO, 0x0148, {{"icons\\fiveway_up_sel.png", player}}},
        {SCREEN_FMRADIO, 0x0150, {{"icons\\fiveway_down_sel.png", player}}},
        {SCREEN_FMRADIO, 0x001c, {{"icons\\fiveway_center_sel.png", player}}},
        {SCREEN_MUSICPLAYER, 0x014b, {{"icons\\fiveway_left_sel.png", player}}},
        {SCREEN_MUSICPLAYER, 0x014d, {{"icons\\fiveway_right_sel.png", player}}},
        {SCREEN_CALCULATOR, 0x0148,
         {{"icons\\calculator_fiveway_add.png", calcKey}, {"icons\\calculator_symbol_add.png", symbol}}},
        {SCREEN_CALCULATOR, 0x0150,
         {{"icons\\calculator_fiveway_subtract.png", calcKey}, {"icons\\calculator_symbol_subtract.png", symbol}}},
        {SCREEN_CALCULATOR, 0x014b,
         {{"icons\\calculator_fiveway_multiply.png", calcKey}, {"icons\\calculator_symbol_multiply.png", symbol}}},
        {SCREEN_CALCULATOR, 0x014d,
         {{"icons\\calculator_fiveway_divide.png", calcKey}, {"icons\\calculator_symbol_divide.png", symbol}}},
        {SCREEN_CALCULATOR, 0x001c, {{"icons\\calculator_fiveway_equal.png", calcKey}}},
        // Keys without effect: keypad arrows and Enter, repeats, releases, other screens.
        {SCREEN_FMRADIO, 0x0048, {}},
        {SCREEN_FMRADIO, 0x011c, {}},
        {SCREEN_MUSICPLAYER, 0x414d, {}},
        {SCREEN_CALCULATOR, 0xc148, {}},
        {SCREEN_CALCULATOR, 0x0039, {}},
        {SCREEN_MAINMENU, 0x0148, {}},
        {SCREEN_IDLE, 0x001c, {}},
        {SCREEN_TABS, 0x014d, {}},
    };
    // One view serves all cases, so a key that changed the screen or left state behind would show
    // up in a later case as well.
    CLumvexView view(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + std::to_string(c.flags));
        view.m_nScreen = c.screen;
        EXPECT_EQ(Press(view, c.flags), c.drawn);
        EXPECT_TRUE(host.invalidated.empty());
        EXPECT_EQ(view.m_nScreen, c.screen);
    }
}

TEST_F(Keyboard, ThePlayersFiveWayFollowsTheLeftSoftKeyHeight)
{
    // 2 * 7 + 2 * 5 + 16 = 40: the picture's bottom is at 442 - 40 - 5.
    WriteFile("ini/common.ini", "[ZSoftKey_Left]\nPadding_Top=7\n");
    CLumvexView view(host);
    view.m_nScreen = SCREEN_MUSICPLAYER;
    // Four higher than with the 36-high bar: 442 - 40 - 5 = 397 at the bottom and 397 - 16 = 381
    // at the top.
    EXPECT_EQ(Press(view, 0x0148), (std::vector<Drawn>{{"icons\\fiveway_up_sel.png", Rect{78, 381, 98, 397}}}));
}

TEST_F(Keyboard, AMissingPictureDrawsNothing)
{
    // The two calculator pictures are independent, so losing the symbol must not stop the key from
    // lighting.
    QFile::remove("icons/calculator_symbol_add.png");
    CLumvexView view(host);
    view.m_nScreen = SCREEN_CALCULATOR;
    EXPECT_EQ(Press(view, 0x0148),
              (std::vector<Drawn>{{"icons\\calculator_fiveway_add.png", Rect{92, 301, 122, 331}}}));
}

TEST_F(Keyboard, OnlyTheFiveReleasesRepaintTheDisplay)
{
    struct Case {
        unsigned flags;
        bool repaints;
    };
    // A release needs both high bits: 0xc148 is 0x0148 plus 0xc000 and repaints, while 0x8148
    // lacks 0x4000 and is ignored. The 0x100 rule is the same as for presses.
    const Case cases[] = {
        {0xc148, true},  {0xc150, true},  {0xc14b, true},  {0xc14d, true},  {0xc01c, true},
        {0xc048, false}, {0xc11c, false}, {0x8148, false}, {0x0148, false}, {0xc039, false},
    };
    CLumvexView view(host);
    // The main menu lights nothing for these keys, yet expects the same repaints: the release does
    // not look at the screen.
    for (int screen : {SCREEN_MAINMENU, SCREEN_FMRADIO, SCREEN_CALCULATOR}) {
        view.m_nScreen = screen;
        for (const Case& c : cases) {
            host.invalidated.clear();
            view.OnKeyUp(c.flags);
            EXPECT_EQ(host.invalidated, c.repaints ? std::vector<Rect>{kDisplay} : std::vector<Rect>{})
                << screen << " " << c.flags;
        }
    }
}

TEST_F(Keyboard, TheHighlightIsGoneAfterTheRelease)
{
    ReplayPhone phone;
    phone.Start(SCREEN_MAINMENU);
    // The main menu ignores the key but its release still repaints.
    ASSERT_TRUE(phone.Play("key up\nkeyup up"));
    EXPECT_EQ(phone.Host().nPaints, 1);
    EXPECT_EQ(phone.Host().requests, (std::vector<CountingHost::Request>{{kDisplay, false}}));

    phone.Start(SCREEN_FMRADIO);
    ASSERT_TRUE(phone.Play("key right"));
    EXPECT_EQ(phone.Host().PixelAt(80, 390), ColourOf(fixture::kHighlight));
    // The highlight is already in the buffer although no paint has run, which shows that the press
    // drew it directly.
    EXPECT_EQ(phone.Host().nPaints, 0);
    // The repeat asks for nothing, so the count of 1 belongs to the release alone.
    ASSERT_TRUE(phone.Play("keyflags 0x414d\nkeyup right"));
    EXPECT_EQ(phone.Host().nPaints, 1);
    EXPECT_EQ(phone.Host().PixelAt(80, 390), ColourOf(fixture::kScreen));

    phone.Start(SCREEN_CALCULATOR);
    ASSERT_TRUE(phone.Play("key up"));
    // (93, 302) lies just inside the key at (92, 301), and (105, 238) just inside the symbol at
    // (104, 237). The fixture gives them different colours, so each is checked separately.
    EXPECT_EQ(phone.Host().PixelAt(93, 302), ColourOf(fixture::kHighlight));
    EXPECT_EQ(phone.Host().PixelAt(105, 238), ColourOf(fixture::kSymbol));
    ASSERT_TRUE(phone.Play("keyup up"));
    EXPECT_EQ(phone.Host().PixelAt(93, 302), ColourOf(fixture::kScreen));
    EXPECT_EQ(phone.Host().PixelAt(105, 238), ColourOf(fixture::kScreen));
}

} // namespace

/*
 * Checks how pressed keys, icons and list rows look and how long that look lasts. The PressedLook
 * tests replay script lines on a phone and read single pixels back, while the host's paint and
 * request counts tell drawing made straight on the window from a repaint. The PressedSoftKey tests
 * call OnLButtonDown on a bare view instead and read the rectangles and labels that the recording
 * host logged. Theme files are written before a view is built, because the soft-key height is
 * already set when the constructor returns.
 */
#include "InputTestSupport.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

// The phone is optional so that SetUp can build it after the files are written; a plain member
// would be constructed before SetUp runs. It is declared after dir and is therefore destroyed
// first.
struct PressedLook : ::testing::Test {
    ScopedWorkDir dir;
    std::optional<ReplayPhone> phone;

    void SetUp() override
    {
        WriteInputFixture();
        phone.emplace();
    }

    // Takes the same coordinates as the script lines. The phone must hold a value, which SetUp
    // sees to.
    Colour At(int x, int y) { return phone->Host().PixelAt(x, y); }
};

// The bar splits at x 192, so 80 and 100 lie on the left key, 250 and 300 on the right one. The
// second release lands at y 460, below the bar's end at 442: the plain look has to come back even
// when the release misses the key.
TEST_F(PressedLook, SoftKeysShowPressedUntilTheReleaseRedrawsTheBar)
{
    struct Case {
        const char* press;
        const char* release;
        int x;  // a pixel of the pressed key
        int otherX;  // a pixel of the other key
    };
    const Case cases[] = {
        {"down 100 420", "up 100 420", 80, 300},
        {"down 250 420", "up 250 460", 300, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        phone->Start(SCREEN_IDLE);
        // Shows that the plain key was there first, so the pressed colour below can only come from
        // the press.
        ASSERT_EQ(At(c.x, 430), ColourOf(kSoftKey));
        ASSERT_TRUE(phone->Play(c.press));
        EXPECT_EQ(At(c.x, 430), ColourOf(kSoftKeyPressed));
        EXPECT_EQ(At(c.otherX, 430), ColourOf(kSoftKey));
        // Drawn on the window: no repaint was asked for.
        EXPECT_EQ(phone->Host().requests.size(), 0u);
        EXPECT_EQ(phone->Host().nPaints, 0);

        ASSERT_TRUE(phone->Play(c.release));
        EXPECT_EQ(At(c.x, 430), ColourOf(kSoftKey));
    }
}

// Moving within the key, arrow keys and keypad keys all leave the pressed look alone. No release
// is sent, so it is the wheel's repaint that ends it.
TEST_F(PressedLook, APressedKeyStaysUntilTheNextRequestedRepaint)
{
    phone->Start(SCREEN_IDLE);
    ASSERT_TRUE(phone->Play("down 100 420\nmove 150 430\nkey up\nkeyflags 0x0048"));
    EXPECT_EQ(At(80, 430), ColourOf(kSoftKeyPressed));
    EXPECT_EQ(phone->Host().nPaints, 0);
    // Any repaint redraws the whole display, the soft-key bar with it.
    ASSERT_TRUE(phone->Play("wheel 120"));
    EXPECT_EQ(phone->Host().nPaints, 1);
    EXPECT_EQ(At(80, 430), ColourOf(kSoftKey));
}

// These two keys lie on the phone's body. A press draws straight on the window as for the soft
// keys, but the release must bring exactly one repaint.
TEST_F(PressedLook, TheBodyKeysArePressedOutsideTheDisplay)
{
    struct Case {
        int screen;
        const char* press;
        const char* release;
        int x;
        int y;  // inside the pressed picture
        int edgeX;
        int edgeY;  // inside the zone but outside the pressed picture
        Colour pressed;
    };
    const Case cases[] = {
        // (97, 557) to (128, 588) for a 33 x 33 picture.
        {SCREEN_IDLE, "down 110 570", "up 110 570", 97, 557, 96, 556, ColourOf(kMusicKeyPressed)},
        // (256, 720) to (300, 744) for a 44 x 28 picture.
        {SCREEN_FILEMANAGER, "down 278 730", "up 278 730", 256, 720, 280, 719, ColourOf(kChangeViewPressed)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // Start has to bring the paint count back to zero: the first case ends with a count of 1,
        // and the second expects 0 after its press.
        phone->Start(c.screen);
        ASSERT_EQ(At(c.x, c.y), ColourOf(kBody));
        ASSERT_TRUE(phone->Play(c.press));
        EXPECT_EQ(At(c.x, c.y), c.pressed);
        // The zone that takes the press is larger than the picture. For the music key, (96, 556)
        // is the first point inside the zone and must keep the body's colour.
        EXPECT_EQ(At(c.edgeX, c.edgeY), ColourOf(kBody));
        EXPECT_EQ(phone->Host().nPaints, 0);
        ASSERT_TRUE(phone->Play(c.release));
        EXPECT_EQ(phone->Host().nPaints, 1);
        // The repaint has to reach the body as well, since the pressed picture lies outside the
        // display.
        EXPECT_EQ(At(c.x, c.y), ColourOf(kBody));
    }
}

// Presses the point that works in the file manager on three other screens. The view flag is read
// too, because a press could change it without drawing anything.
TEST_F(PressedLook, TheChangeViewKeyIsOnlyAKeyInTheFileManager)
{
    for (int screen : {SCREEN_IDLE, SCREEN_MAINMENU, SCREEN_CALCULATOR}) {
        phone->Start(screen);
        ASSERT_TRUE(phone->Play("down 278 730"));
        EXPECT_EQ(At(278, 730), ColourOf(kBody)) << screen;
        EXPECT_FALSE(phone->View().m_bThumbnailView);
    }
}

TEST_F(PressedLook, ACalculatorKeyShowsItsPressedPicture)
{
    phone->Start(SCREEN_CALCULATOR);
    // Keys of 40 x 20 from (172, 275): key 4, "5", is (217, 304, 257, 324).
    ASSERT_EQ(phone->View().m_aCalcKeys[4].rect, (Rect{217, 304, 257, 324}));
    // Key 4 starts 217 - 172 = 45 right of the first key and 304 - 275 = 29 below it, so 40 x 20
    // keys leave gaps of 5 and 9.
    ASSERT_TRUE(phone->Play("down 230 314"));
    EXPECT_EQ(At(218, 305), ColourOf(kCalcKeyPressed));
    // Right and bottom are exclusive: (256, 323) is the last pixel inside, and x 257 is already
    // outside.
    EXPECT_EQ(At(256, 323), ColourOf(kCalcKeyPressed));
    EXPECT_NE(At(257, 314), ColourOf(kCalcKeyPressed));
    EXPECT_EQ(phone->Host().nPaints, 0);
    // The release repaints the display wherever it is.
    ASSERT_TRUE(phone->Play("up 10 10"));
    EXPECT_EQ(phone->Host().requests.back(), (CountingHost::Request{kDisplay, false}));
    EXPECT_EQ(At(218, 305), ColourOf(kScreen));
}

// The focus starts on the contacts icon, which holds both (175, 270) and (190, 260). The point
// (110, 260) belongs to the file manager's icon, and with no move before the press the focus stays
// where it is.
TEST_F(PressedLook, TheFocusedIconIsPressedWithItsAnimationPicture)
{
    phone->Start(SCREEN_MAINMENU);
    ASSERT_EQ(At(175, 270), ColourOf(kIcon));
    // Only the focused icon answers a press.
    ASSERT_TRUE(phone->Play("down 110 260"));
    EXPECT_EQ(At(175, 270), ColourOf(kIcon));
    ASSERT_TRUE(phone->Play("up 110 260\ndown 190 260"));
    EXPECT_EQ(At(175, 270), ColourOf(kIconPressed));
    EXPECT_EQ(phone->Host().nPaints, 0);
    // The wheel repaints without leaving the screen; a release on the focused icon would open
    // contacts instead.
    ASSERT_TRUE(phone->Play("wheel 1"));
    EXPECT_EQ(At(175, 270), ColourOf(kIcon));
}

TEST_F(PressedLook, TheHighlightedRowIsPressedWithItsSelectedFrame)
{
    // The multimedia list's first row is (72, 159, 312, 200).
    phone->Start(SCREEN_MULTIMEDIA);
    // The move makes the first row the current one, so the row starts from its focus colour and
    // not from a plain one.
    ASSERT_TRUE(phone->Play("move 300 190"));
    ASSERT_EQ(phone->View().m_curListRow.rect, (Rect{72, 159, 312, 200}));
    EXPECT_EQ(At(305, 195), ColourOf(kRowFocus));
    ASSERT_TRUE(phone->Play("down 300 190"));
    EXPECT_EQ(At(305, 195), ColourOf(kRowPressed));
    // Released on the row: nothing to open there, so the look stays until a repaint.
    ASSERT_TRUE(phone->Play("up 300 190"));
    EXPECT_EQ(At(305, 195), ColourOf(kRowPressed));
    ASSERT_TRUE(phone->Play("wheel -1"));
    // The repaint returns to the focus colour, because the pointer is still on the row.
    EXPECT_EQ(At(305, 195), ColourOf(kRowFocus));
}

// The soft keys' pressed pictures and labels, as logged.
struct PressedSoftKey : ::testing::Test {
    ScopedWorkDir dir;
    // The views are locals of the test bodies and keep drawing into this host, so it has to
    // outlive them.
    RecordingHost host;

    // Entry n of labels and of labelBoxes comes from the same text operation. A key without a
    // label leaves both empty.
    struct Look {
        std::vector<Rect> pictures;
        std::vector<std::string> labels;
        std::vector<Rect> labelBoxes;
    };

    // Clears the log first so that only this press is collected, then sorts its operations by
    // kind. No release follows, so the menu stays as the caller set it and the other key can be
    // pressed next. The checks on centring, font height and transparency apply to each label
    // drawn.
    Look Press(CLumvexView& view, int x, int y)
    {
        host.log.Clear();
        view.OnLButtonDown(x, y);
        Look look;
        for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture))
            look.pictures.push_back(op.rect);
        for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::TextInRect)) {
            look.labels.push_back(op.text);
            look.labelBoxes.push_back(op.rect);
            EXPECT_EQ(op.format, TextFormatCentre);
            EXPECT_EQ(op.font.height, 22);
            EXPECT_TRUE(op.transparent);
        }
        return look;
    }
};

// Sets the screen and the menu flag directly, then presses both keys. The pressed picture is
// expected even where the label is empty, as on the left key of the tabs screen.
TEST_F(PressedSoftKey, LabelsFollowTheScreenAndTheMenu)
{
    WritePicture("icons/softkey_lft_bg_sel.png", 120, 36, Qt::green);
    WritePicture("icons/softkey_rgt_bg_sel.png", 120, 36, Qt::green);
    struct Case {
        int screen;
        bool bOptionMenu;
        const char* left;  // "" for none
        const char* right;
    };
    const Case cases[] = {
        {SCREEN_IDLE, false, "选项", "菜单"},
        {SCREEN_IDLE, true, "选择", "关闭"},
        {SCREEN_MAINMENU, false, "选项", "返回"},
        {SCREEN_CONTACTS, false, "选项", "返回"},
        {SCREEN_CALCULATOR, true, "选择", "关闭"},
        {SCREEN_TABS, false, "", "返回"},
        {SCREEN_TABS, true, "", "关闭"},
        {SCREEN_CREATEMESSAGE, false, "选项", ""},
        {SCREEN_CREATEMESSAGE, true, "选择", "关闭"},
        {15, false, "选项", ""},
    };
    CLumvexView view(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + (c.bOptionMenu ? " with the menu" : ""));
        view.m_nScreen = c.screen;
        view.m_bOptionMenu = c.bOptionMenu;

        const Look left = Press(view, 100, 420);
        EXPECT_EQ(left.pictures, (std::vector<Rect>{{72, 406, 192, 442}}));
        // An empty string in the table means that no text operation at all is expected, not one
        // with empty text.
        EXPECT_EQ(left.labels, *c.left ? std::vector<std::string>{c.left} : std::vector<std::string>{});
        if (*c.left) {
            EXPECT_EQ(left.labelBoxes[0], (Rect{72, 413, 192, 442}));
        }

        const Look right = Press(view, 250, 420);
        EXPECT_EQ(right.pictures, (std::vector<Rect>{{192, 406, 312, 442}}));
        EXPECT_EQ(right.labels, *c.right ? std::vector<std::string>{c.right} : std::vector<std::string>{});
        if (*c.right) {
            EXPECT_EQ(right.labelBoxes[0], (Rect{192, 413, 312, 442}));
        }
        // The list is not cleared between cases, so this covers the earlier presses as well.
        EXPECT_TRUE(host.invalidated.empty());
    }
}

TEST_F(PressedSoftKey, PlacesFollowThePicturesAndTheThemeHeights)
{
    // A left bar 40 high (2 * 7 + 2 * 5 + 16) and 100-wide pressed pictures.
    WriteFile("ini/common.ini", "[ZSoftKey_Left]\nPadding_Top=7\n");
    WritePicture("icons/softkey_lft_bg_sel.png", 100, 30, Qt::green);
    WritePicture("icons/softkey_rgt_bg_sel.png", 100, 30, Qt::green);
    CLumvexView view(host);
    ASSERT_EQ(view.m_nLeftSoftKeyHeight, 40);

    const Look left = Press(view, 100, 420);
    // The top comes from the theme height, 442 - 40 = 402, not from the 30-high picture; the right
    // edge comes from the picture's width, 72 + 100 = 172.
    EXPECT_EQ(left.pictures, (std::vector<Rect>{{72, 402, 172, 442}}));
    // The label starts a fixed 7 below the top, 402 + 7 = 409. This is not the padding, which is
    // also 7 here: with the default height it is 406 + 7 = 413.
    EXPECT_EQ(left.labelBoxes, (std::vector<Rect>{{72, 409, 172, 442}}));
    // The right key stands one picture width in, its label at the band's middle.
    const Look right = Press(view, 250, 420);
    // Only the left key's padding was changed, so the right key keeps its height of 36 and its top
    // at 406.
    EXPECT_EQ(right.pictures, (std::vector<Rect>{{172, 406, 272, 442}}));
    EXPECT_EQ(right.labelBoxes, (std::vector<Rect>{{192, 413, 292, 442}}));
}

TEST_F(PressedSoftKey, AHostileHeightWrapsInsteadOfOverflowing)
{
    WriteFile("ini/common.ini", "[ZSoftKey_Left]\nPadding_Top=-1073741800\n");
    WritePicture("icons/softkey_lft_bg_sel.png", 120, 36, Qt::green);
    CLumvexView view(host);
    // 2 * -1073741800 + 2 * 5 + 16 = -2147483574 still fits in 32 bits; only the later subtraction
    // from 442 wraps.
    ASSERT_EQ(view.m_nLeftSoftKeyHeight, -2147483574);
    // 442 + 2147483574 wraps past the largest 32-bit value.
    const int nTop = -2147483280;
    const Look left = Press(view, 100, 420);
    ASSERT_EQ(left.pictures.size(), 1u);
    // 442 + 2147483574 = 2147484016, and less 4294967296 that is -2147483280.
    EXPECT_EQ(left.pictures[0].top, nTop);
    EXPECT_EQ(left.labelBoxes, (std::vector<Rect>{{72, nTop + 7, 192, 442}}));
    // A release there opens the menu only if the wrapped rectangle holds the point.
    host.log.Clear();
    view.OnLButtonUp(100, 420);
    // The expected value comes from HitTest itself, so the release must agree with it on the
    // wrapped rectangle, whichever answer it gives.
    EXPECT_EQ(view.m_bOptionMenu, view.HitTest(100, 420, Rect{72, nTop, 192, 442}));
}

} // namespace

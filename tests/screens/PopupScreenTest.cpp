#include "ScreenFixture.h"

#include <QColor>

#include <algorithm>

namespace {

constexpr const char* kPieces[8] = {
    "popup_header_top_std",        "popup_header_bottom_std",      "popup_header_left_std",
    "popup_header_right_std",      "popup_header_topleft_std",     "popup_header_bottomleft_std",
    "popup_header_bottomright_std", "popup_header_topright_std",
};

struct Popup : ScreenFixture {
    // A height of 0 leaves the header band picture out, a width of 0 the scroll bar.
    void WriteTheme(int nHeaderHeight = 30, int nScrollWidth = 8)
    {
        WritePicture("cfg/x.png", 24, 32, Qt::darkGray);
        if (nHeaderHeight > 0)
            Theme("popup_header_bg_std", 200, nHeaderHeight, Qt::cyan);
        Theme("popup_bg_std", 240, 100, Qt::white);
        if (nScrollWidth > 0) {
            Theme("scrollbar_track_center_std", nScrollWidth, 50, Qt::gray);
            Theme("scrollbar_thumb_center_std", nScrollWidth, 50, Qt::blue);
        }
        Theme("settings_std", 24, 24, Qt::green);
    }

    CLumvexView& StartFromSettings()
    {
        CLumvexView& started = Start();
        started.m_curMenuItem = started.m_aMenuItems[1];
        return started;
    }

    // The ops from the backdrop on, the popup's own drawing over the frame.
    Placement PopupPictureOrder() const
    {
        const Placement all = PictureOrder();
        const auto backdrop =
            std::find_if(all.begin(), all.end(), [](const auto& placed) { return placed.first == "cfg\\x.png"; });
        return {backdrop, all.end()};
    }
};

TEST_F(Popup, BackdropBodyHeaderAndRowsInPlace)
{
    WriteTheme();
    StartFromSettings();
    Paint(SCREEN_POPUP);
    const Placement order = PopupPictureOrder();
    const Placement expected = {
        {"cfg\\x.png", {72, 122, 312, 442}},
        // The band is the display's width whatever its picture's; its height is the picture's.
        {"popup_header_bg_std", {72, 159, 312, 189}},
        {"popup_bg_std", {72, 159, 312, 406}},
        {"scrollbar_track_center_std", {304, 159, 312, 406}},
        {"scrollbar_thumb_center_std", {304, 159, 312, 356}},
        {"popup_header_bg_std", {72, 159, 312, 189}},
        {"settings_std", {77, 164, 101, 188}},
    };
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(Placement(order.begin(), order.begin() + std::ptrdiff_t(expected.size())), expected);

    EXPECT_EQ(view->m_nListCount, 5);
    const Rect rows[5] = {
        {72, 194, 304, 230}, {72, 230, 304, 266}, {72, 266, 304, 302}, {72, 302, 304, 338}, {72, 338, 304, 374},
    };
    const char* const captions[5] = {"配置表", "主题", "连接", "通话设置", "手机设置"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(view->m_aListRows[i].rect, rows[i]);
        EXPECT_EQ(view->m_aListRows[i].strText, captions[i]);
        EXPECT_EQ(view->m_aListRows[i].strImage, "gen_accelerator_" + std::to_string(i + 1) + "_small");
        EXPECT_LT(IndexOfPicture("settings_std"), IndexOfText(captions[i])) << "rows come after the header";
    }
}

TEST_F(Popup, TitleIsWrittenUnderTheIconAndTheFrame)
{
    WriteTheme();
    Theme("popup_header_top_std", 240, 3, Qt::red);
    WriteFile("ini/common.ini", "[Font_HeaderAStd]\nSize=25\nColor=0x0000FF\n");
    StartFromSettings();
    Paint(SCREEN_POPUP);
    const DrawOp title = Text("工具");
    EXPECT_EQ(title.rect, (Rect{172, 169, 312, 189}));
    EXPECT_EQ(title.format, TextFormatLeft);
    EXPECT_EQ(title.font.height, 25);
    EXPECT_EQ(title.colour, MakeColour(0, 0, 255));
    EXPECT_TRUE(title.transparent);
    const std::size_t at = IndexOfText("工具");
    EXPECT_LT(IndexOfPicture("popup_header_bg_std"), at);
    EXPECT_LT(at, IndexOfPicture("settings_std"));
    EXPECT_LT(at, IndexOfPicture("popup_header_top_std"));
}

TEST_F(Popup, HeaderFramePiecesAlongTheBand)
{
    WriteTheme();
    // Edges narrower or shorter than the band are stretched along it; corners keep their size.
    Theme({{"popup_header_top_std", 10, 3},
           {"popup_header_bottom_std", 10, 4},
           {"popup_header_left_std", 3, 5},
           {"popup_header_right_std", 2, 5},
           {"popup_header_topleft_std", 6, 6},
           {"popup_header_bottomleft_std", 7, 5},
           {"popup_header_bottomright_std", 8, 4},
           {"popup_header_topright_std", 9, 3}}, Qt::red);
    StartFromSettings();
    Paint(SCREEN_POPUP);
    // The band P is (72, 159, 312, 189).
    const Rect expected[8] = {
        {72, 159, 312, 162}, {72, 185, 312, 189}, {72, 159, 75, 189},  {310, 159, 312, 189},
        {72, 159, 78, 165},  {72, 184, 79, 189},  {304, 185, 312, 189}, {303, 159, 312, 162},
    };
    std::size_t previous = 0;
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(kPieces[i]);
        EXPECT_EQ(Only(kPieces[i]).rect, expected[i]);
        const std::size_t at = IndexOfPicture(kPieces[i]);
        EXPECT_LT(previous, at) << "drawn in order, after the icon";
        previous = at;
    }
    EXPECT_LT(IndexOfPicture(kPieces[7]), IndexOfText("配置表"));
}

TEST_F(Popup, RowsFollowTheHeaderPictureAndTheScrollTrack)
{
    struct Case {
        const char* name;
        int headerHeight;
        int scrollWidth;
        Rect first;
        Rect last;
    };
    const Case cases[] = {
        {"worked example", 30, 8, {72, 194, 304, 230}, {72, 338, 304, 374}},
        {"no header band picture", 0, 8, {72, 164, 304, 200}, {72, 308, 304, 344}},
        {"no scroll track", 30, 0, {72, 194, 312, 230}, {72, 338, 312, 374}},
        // Rows pushed below the display are still laid out there.
        {"tall header band", 250, 8, {72, 414, 304, 450}, {72, 558, 304, 594}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir caseDir;
        WriteTheme(c.headerHeight, c.scrollWidth);
        view.reset();
        StartFromSettings().m_aListRows[5].rect = Rect{1, 2, 3, 4};
        Paint(SCREEN_POPUP);
        EXPECT_EQ(view->m_nListCount, 5);
        EXPECT_EQ(view->m_aListRows[0].rect, c.first);
        EXPECT_EQ(view->m_aListRows[4].rect, c.last);
        EXPECT_EQ(view->m_aListRows[5].rect, (Rect{1, 2, 3, 4})) << "rows 5 and 6 are not touched";
    }
}

TEST_F(Popup, TheIconIsTheOneOfTheEntryThatOpenedIt)
{
    WriteTheme();
    Theme("ctact_std", 20, 20, Qt::yellow);
    Start();
    Paint(SCREEN_POPUP);
    EXPECT_EQ(Only("ctact_std").rect, (Rect{77, 164, 97, 184}));
    EXPECT_TRUE(Placed("settings_std").empty());
}

TEST_F(Popup, TheOptionMenuIsDrawnOverTheRows)
{
    WriteTheme();
    Theme("optmenu_bg_std", 10, 10, Qt::black);
    StartFromSettings();
    Paint(SCREEN_POPUP, true);
    EXPECT_EQ(view->m_nOptionCount, 3);
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 334, 202, 406}));
    EXPECT_LT(IndexOfText("手机设置"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("关闭"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("选择"), IndexOfText("查看内存"));
}

TEST_F(Popup, TheSoftKeysAreDrawnAgainOverThePopupBeforeTheMenu)
{
    WriteTheme();
    Theme({{"optmenu_bg_std", 10, 10}, {"softkey_lft_bg_std", 120, 36}, {"setting_bg_h", 232, 36}});
    StartFromSettings().m_curListRow = KeyZone{"主题", Rect{72, 230, 304, 266}, "gen_accelerator_2_small"};
    Paint(SCREEN_POPUP, true);
    // Once with the bare frame, under the backdrop, and once more after the focused row.
    std::vector<std::size_t> softKeys;
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (host.log.ops[i].kind == Kind::Picture && IdOf(host.log.ops[i]) == "softkey_lft_bg_std")
            softKeys.push_back(i);
    }
    ASSERT_EQ(softKeys.size(), 2u);
    EXPECT_EQ(Placed("softkey_lft_bg_std"), (Rects{Rect{72, 406, 192, 442}, Rect{72, 406, 192, 442}}));
    EXPECT_LT(softKeys[0], IndexOfPicture("cfg\\x.png"));
    ASSERT_EQ(Placed("setting_bg_h").size(), 2u);  // under the rows and with the focused row
    std::size_t focusedRow = 0;
    for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
        if (IdOf(host.log.ops[i]) == "setting_bg_h")
            focusedRow = i;
    }
    EXPECT_LT(focusedRow, softKeys[1]);
    EXPECT_LT(softKeys[1], IndexOfPicture("optmenu_bg_std"));
}

TEST_F(Popup, BackBufferShowsTheBackdropAroundThePopup)
{
    WriteTheme();
    Theme("popup_header_top_std", 240, 3, Qt::red);
    PaintedPane pane(SCREEN_POPUP);
    pane.view.m_curMenuItem = pane.view.m_aMenuItems[1];
    pane.Repaint();
    // Above the popup the backdrop covers the frame's header.
    EXPECT_EQ(pane.At(200, 150), ColourOf(Qt::darkGray));
    EXPECT_EQ(pane.At(200, 160), ColourOf(Qt::red));
    EXPECT_EQ(pane.At(150, 180), ColourOf(Qt::cyan));
    EXPECT_EQ(pane.At(85, 175), ColourOf(Qt::green));
    EXPECT_EQ(pane.At(308, 300), ColourOf(Qt::blue));
    EXPECT_EQ(pane.At(308, 380), ColourOf(Qt::gray));
    EXPECT_EQ(pane.At(290, 390), ColourOf(Qt::white));
}

} // namespace

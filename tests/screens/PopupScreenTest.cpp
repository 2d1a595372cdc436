/*
 * Checks how the popup screen is laid out and in which order it is drawn: a backdrop over the
 * normal frame, then body, scroll bar, header with title, icon and border pieces, then five list
 * rows, then the option menu. Each test writes theme pictures of known size, starts the view,
 * picks the menu entry that opened the popup if it matters, and paints. The expected rectangles
 * follow from the picture sizes, mainly the header band's height and the scroll track's width. The
 * last test reads pixels from a real back buffer instead of the recorded operations.
 */
#include "ScreenFixture.h"

#include <QColor>

#include <algorithm>

namespace {

// The array order is the expected drawing order, and each index matches the rectangle at the same
// index in the border test.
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
            WritePicture("icons/popup_header_bg_std.png", 200, nHeaderHeight, Qt::cyan);
        WritePicture("icons/popup_bg_std.png", 240, 100, Qt::white);
        // Track and thumb are written or left out together, so a width of 0 means there is no
        // scroll bar at all.
        if (nScrollWidth > 0) {
            WritePicture("icons/scrollbar_track_center_std.png", nScrollWidth, 50, Qt::gray);
            WritePicture("icons/scrollbar_thumb_center_std.png", nScrollWidth, 50, Qt::blue);
        }
        WritePicture("icons/settings_std.png", 24, 24, Qt::green);
    }

    CLumvexView& StartFromSettings()
    {
        CLumvexView& started = Start();
        // The current menu entry decides which icon the header shows; entry 1 brings settings_std.
        // It has to be set after Start(), which builds a new view, and before the paint.
        started.m_curMenuItem = started.m_aMenuItems[1];
        return started;
    }

    // The ops from the backdrop on, the popup's own drawing over the frame.
    std::vector<std::string> PopupPictureOrder() const
    {
        const std::vector<std::string> all = PictureOrder();
        // The entries read "file [l, t, r, b]", so the backdrop is matched by prefix. If it was
        // never drawn, the result is empty.
        const auto backdrop = std::find_if(all.begin(), all.end(),
                                           [](const std::string& placed) { return placed.starts_with("cfg\\x.png"); });
        return {backdrop, all.end()};
    }
};

TEST_F(Popup, BackdropBodyHeaderAndRowsInPlace)
{
    WriteTheme();
    StartFromSettings();
    Paint(SCREEN_POPUP);
    const std::vector<std::string> order = PopupPictureOrder();
    // The header band appears twice because the body also starts at y = 159 and covers the first
    // one. The scroll bar takes the last 8 pixels (312 - 8 = 304), and the icon sits 5 pixels in
    // from the band's corner, at 77 and 164.
    const std::vector<std::string> expected = {
        Placed("cfg\\x.png", {72, 122, 312, 442}),
        // The band is the display's width whatever its picture's; its height is the picture's.
        Placed("icons\\popup_header_bg_std.png", {72, 159, 312, 189}),
        Placed("icons\\popup_bg_std.png", {72, 159, 312, 406}),
        Placed("icons\\scrollbar_track_center_std.png", {304, 159, 312, 406}),
        Placed("icons\\scrollbar_thumb_center_std.png", {304, 159, 312, 356}),
        Placed("icons\\popup_header_bg_std.png", {72, 159, 312, 189}),
        Placed("icons\\settings_std.png", {77, 164, 101, 188}),
    };
    // This must stop the test when too few pictures were drawn, since the range below would
    // otherwise run past the end. Pictures after the first seven are not compared.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + std::ptrdiff_t(expected.size())), expected);

    EXPECT_EQ(view->m_nListCount, 5);
    // Rows start 5 pixels below the band (159 + 30 + 5 = 194), are 36 high and end where the
    // scroll bar begins. Row 4 therefore starts at 194 + 4 * 36 = 338.
    const Rect rows[5] = {
        {72, 194, 304, 230}, {72, 230, 304, 266}, {72, 266, 304, 302}, {72, 302, 304, 338}, {72, 338, 304, 374},
    };
    const char* const captions[5] = {"配置表", "主题", "连接", "通话设置", "手机设置"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i]);
        EXPECT_EQ(view->m_aListRows[i].rect, rows[i]);
        EXPECT_EQ(view->m_aListRows[i].strText, captions[i]);
        // Rows count from 0 but their picture names from 1, so row 0 uses gen_accelerator_1_small.
        EXPECT_EQ(view->m_aListRows[i].strImage, "gen_accelerator_" + std::to_string(i + 1) + "_small");
        EXPECT_LT(IndexOfPicture("settings_std"), IndexOfText(captions[i])) << "rows come after the header";
    }
}

TEST_F(Popup, TitleIsWrittenUnderTheIconAndTheFrame)
{
    WriteTheme();
    WritePicture("icons/popup_header_top_std.png", 240, 3, Qt::red);
    // The colour is read with red in the high byte and blue in the low one, so 0x0000FF must come
    // out as pure blue.
    WriteFile("ini/common.ini", "[Font_HeaderAStd]\nSize=25\nColor=0x0000FF\n");
    StartFromSettings();
    Paint(SCREEN_POPUP);
    const DrawOp title = Text("工具");
    // The title starts 100 pixels right of and 10 below the band's corner (72, 159) and may extend
    // to the band's right and bottom edges.
    EXPECT_EQ(title.rect, (Rect{172, 169, 312, 189}));
    EXPECT_EQ(title.format, TextFormatLeft);
    EXPECT_EQ(title.font.height, 25);
    EXPECT_EQ(title.colour, MakeColour(0, 0, 255));
    EXPECT_TRUE(title.transparent);
    const std::size_t at = IndexOfText("工具");
    EXPECT_LT(IndexOfPicture("popup_header_bg_std"), at);
    // The title is written before the icon and the border pieces, so either of them may cover it.
    EXPECT_LT(at, IndexOfPicture("settings_std"));
    EXPECT_LT(at, IndexOfPicture("popup_header_top_std"));
}

TEST_F(Popup, HeaderFramePiecesAlongTheBand)
{
    WriteTheme();
    // Edges narrower or shorter than the band are stretched along it; corners keep their size.
    WritePicture("icons/popup_header_top_std.png", 10, 3, Qt::red);
    // Pieces are aligned to the band's own edges: this one is 4 high and fills 185 to 189, and the
    // 8 x 4 bottom right corner starts at 312 - 8 = 304 and 189 - 4 = 185.
    WritePicture("icons/popup_header_bottom_std.png", 10, 4, Qt::red);
    WritePicture("icons/popup_header_left_std.png", 3, 5, Qt::red);
    WritePicture("icons/popup_header_right_std.png", 2, 5, Qt::red);
    WritePicture("icons/popup_header_topleft_std.png", 6, 6, Qt::red);
    WritePicture("icons/popup_header_bottomleft_std.png", 7, 5, Qt::red);
    WritePicture("icons/popup_header_bottomright_std.png", 8, 4, Qt::red);
    WritePicture("icons/popup_header_topright_std.png", 9, 3, Qt::red);
    StartFromSettings();
    Paint(SCREEN_POPUP);
    // The band P is (72, 159, 312, 189).
    const Rect expected[8] = {
        {72, 159, 312, 162}, {72, 185, 312, 189}, {72, 159, 75, 189},  {310, 159, 312, 189},
        {72, 159, 78, 165},  {72, 184, 79, 189},  {304, 185, 312, 189}, {303, 159, 312, 162},
    };
    // Holds the log position of the piece before, so strictly rising positions prove that kPieces
    // is the drawing order.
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
    // The first row starts at 159 + header height + 5, which gives 194 for 30, 164 for 0 and 414
    // for 250. The last row starts 4 * 36 = 144 pixels further down. Rows end at 312 less the
    // scroll width.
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
        // Each case gets its own empty folder; otherwise a picture left by an earlier case would
        // stand in for one this case leaves out.
        ScopedWorkDir caseDir;
        WriteTheme(c.headerHeight, c.scrollWidth);
        view.reset();
        // Row 5 gets a recognisable rectangle before the paint. Finding it unchanged afterwards
        // shows that the layout stops after the five rows in use.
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
    WritePicture("icons/ctact_std.png", 20, 20, Qt::yellow);
    // A plain Start() keeps the view's initial menu entry, whose icon is ctact_std. WriteTheme()
    // has written settings_std too, so its absence below comes from the choice of entry and not
    // from a missing file.
    Start();
    Paint(SCREEN_POPUP);
    EXPECT_EQ(Only("ctact_std").rect, (Rect{77, 164, 97, 184}));
    EXPECT_TRUE(Pictures("settings_std").empty());
}

TEST_F(Popup, TheOptionMenuIsDrawnOverTheRows)
{
    WriteTheme();
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::black);
    StartFromSettings();
    Paint(SCREEN_POPUP, true);
    EXPECT_EQ(view->m_nOptionCount, 3);
    // The menu stands on the soft key row at y = 406 and is 72 pixels high for three entries, 24
    // each, so its top is 406 - 72 = 334.
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 334, 202, 406}));
    EXPECT_LT(IndexOfText("手机设置"), IndexOfPicture("optmenu_bg_std"));
    // The right soft key's label is already written when the menu's background is drawn, while the
    // menu's entries follow the left label.
    EXPECT_LT(IndexOfText("关闭"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("选择"), IndexOfText("查看内存"));
}

TEST_F(Popup, BackBufferShowsTheBackdropAroundThePopup)
{
    WriteTheme();
    WritePicture("icons/popup_header_top_std.png", 240, 3, Qt::red);
    CLumvexDoc paths;
    // The pane is put together by hand because PaintedPane paints in its constructor, before the
    // menu entry could be chosen.
    OffscreenHost pane(400, 800);
    CLumvexView popup(pane);
    popup.m_curMenuItem = popup.m_aMenuItems[1];
    popup.m_nScreen = SCREEN_POPUP;
    pane.SetPaintHandler([&](Surface& surface) { popup.OnDraw(surface); });
    pane.Invalidate(false);
    ASSERT_TRUE(pane.PaintPending());
    const BackBuffer& buffer = pane.Buffer();
    // Above the popup the backdrop covers the frame's header.
    EXPECT_EQ(buffer.PixelAt(200, 150), ColourOf(Qt::darkGray));
    // From here on the points hit the 3-pixel top border (159 to 162), the band, the icon, the
    // thumb, the track below the thumb's end at 356, and the body left of the track below the last
    // row.
    EXPECT_EQ(buffer.PixelAt(200, 160), ColourOf(Qt::red));
    EXPECT_EQ(buffer.PixelAt(150, 180), ColourOf(Qt::cyan));
    EXPECT_EQ(buffer.PixelAt(85, 175), ColourOf(Qt::green));
    EXPECT_EQ(buffer.PixelAt(308, 300), ColourOf(Qt::blue));
    EXPECT_EQ(buffer.PixelAt(308, 380), ColourOf(Qt::gray));
    EXPECT_EQ(buffer.PixelAt(290, 390), ColourOf(Qt::white));
}

} // namespace

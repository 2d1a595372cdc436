#include "OffscreenHost.h"
#include "ListScreenFixture.h"

namespace {

constexpr Rect kDisplay{72, 122, 312, 442};

struct MainMenu : ListScreenFixture {
    void SetUp() override
    {
        WriteFile("ini/common.ini", "[Font_GriditemStd]\nSize=12\n[Font_GriditemH]\nSize=15\nColor=0x0F5FA3\n");
    }
};

TEST_F(MainMenu, AnEntrysPictureFillsItsCellAndItsCaptionSitsUnderIt)
{
    Theme("ctact_std", 49, 49);
    Theme("ctact_ani", 49, 49);
    Theme("office_tools_std", 49, 49);
    struct Case {
        const char* image;
        const char* caption;
        Rect cell;
        Rect captionBox;
        int fontHeight;
        Colour colour;
    };
    const Case cases[] = {
        // Entry 4, focused at start.
        {"ctact_std", "通讯录", {168, 240, 217, 289}, {168, 293, 217, 313}, 15, MakeColour(0x0F, 0x5F, 0xA3)},
        // The pressed look: the animation picture, still the focused caption.
        {"ctact_ani", "通讯录", {168, 240, 217, 289}, {168, 293, 217, 313}, 15, MakeColour(0x0F, 0x5F, 0xA3)},
        {"office_tools_std", "工具", {89, 165, 138, 214}, {89, 218, 138, 238}, 12, 0},
        // Not square: the caption box is as wide as the cell is high.
        {"office_tools_std", "工具", {10, 10, 110, 40}, {10, 44, 40, 64}, 12, 0},
        // No picture: only the caption.
        {"games_std", "游戏", {89, 315, 138, 364}, {89, 368, 138, 388}, 12, 0},
    };
    CLumvexView& view = Start();
    ASSERT_EQ(view.m_rcFocus, (Rect{168, 240, 217, 289}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        host.log.Clear();
        view.DrawMenuItem(c.cell, c.image, c.caption);
        const auto pictures = host.log.OfKind(Kind::Picture);
        if (std::string(c.image) == "games_std") {
            EXPECT_TRUE(pictures.empty());
        } else {
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(IdOf(pictures[0]), c.image);
            EXPECT_EQ(pictures[0].rect, c.cell);
        }
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        const DrawOp& text = texts[0];
        EXPECT_EQ(text.text, c.caption);
        EXPECT_EQ(text.rect, c.captionBox);
        EXPECT_EQ(text.format, TextFormatCentre);
        EXPECT_EQ(text.font.height, c.fontHeight);
        EXPECT_EQ(text.colour, c.colour);
        EXPECT_TRUE(text.transparent);
    }
}

TEST_F(MainMenu, TheGridWithTheFocusFrameAtTheFocusedCell)
{
    for (const char* id : {"office_tools_std", "settings_std", "mp_radio_std", "fm_std", "ctact_std", "multimedia_std",
                           "msg_std", "alarm_clock_std", "calculator_std", "games_std", "camera_std",
                           "recnt_call_std", "mm_imgcontain01_bg_h"})
        Theme(id, 49, 49);
    Theme("mm_imgcontain01_top_h", 49, 6);
    Theme("mm_imgcontain01_topleft_h", 8, 8);
    Theme("mm_imgcontain01_bottomright_h", 8, 8);
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_MAINMENU;
    view.m_nListCount = 3;

    struct Case {
        const char* name;
        int entry;
    };
    // At start, and after the pointer moved onto an entry that the grid pushed 400 pixels right.
    for (const Case& c : {Case{"initial focus", 4}, Case{"shifted entry", 9}}) {
        SCOPED_TRACE(c.name);
        const Rect cell = view.m_aMenuItems[c.entry].rect;
        view.m_rcFocus = cell;
        view.m_curMenuItem = view.m_aMenuItems[c.entry];
        Paint();
        EXPECT_EQ(Placed("mm_imgcontain01_bg_h"), (Rects{cell}));
        EXPECT_EQ(Placed("mm_imgcontain01_top_h"), (Rects{Rect{cell.left, cell.top, cell.left + 49, cell.top + 6}}));
        EXPECT_EQ(Placed("mm_imgcontain01_topleft_h"),
                  (Rects{Rect{cell.left, cell.top, cell.left + 8, cell.top + 8}}));
        EXPECT_EQ(Placed("mm_imgcontain01_bottomright_h"),
                  (Rects{Rect{cell.right - 8, cell.bottom - 8, cell.right, cell.bottom}}));
        // The focus background lies under the icons, the frame over them.
        EXPECT_LT(IndexOfPicture("mm_imgcontain01_bg_h"), IndexOfPicture("office_tools_std"));
        EXPECT_LT(IndexOfPicture("recnt_call_std"), IndexOfPicture("mm_imgcontain01_top_h"));
        for (const MenuItem& item : view.m_aMenuItems)
            EXPECT_EQ(Placed(item.strStdImage), (Rects{item.rect})) << item.strStdImage;
        // Only the focused caption is in the focused font.
        for (const MenuItem& item : view.m_aMenuItems) {
            const DrawOp* caption = TextOp(item.strLabel);
            ASSERT_NE(caption, nullptr) << item.strLabel;
            EXPECT_EQ(caption->font.height, item.rect == cell ? 15 : 12) << item.strLabel;
        }
    }
    EXPECT_EQ(view.m_aMenuItems[9].rect, (Rect{489, 390, 538, 439}));
    // The grid leaves the rows alone.
    EXPECT_EQ(view.m_nListCount, 3);
}

TEST_F(MainMenu, RenderersDrawClippedToTheDisplayTheRestOfThePaintDoesNot)
{
    CLumvexView& view = Start();
    for (const int screen : {int(SCREEN_IDLE), int(SCREEN_MAINMENU), int(SCREEN_PROFILES)}) {
        SCOPED_TRACE(kScreenNames[screen]);
        view.m_nScreen = screen;
        view.m_bOptionMenu = true;
        Paint();
        const auto& ops = host.log.ops;
        ASSERT_GE(ops.size(), 7u);
        // The path labels end the paint and the highlight's label precedes them.
        const std::size_t firstUnclipped = ops.size() - 7;
        for (std::size_t i = 0; i < ops.size(); ++i) {
            if (i < firstUnclipped)
                EXPECT_EQ(ops[i].clip, std::optional<Rect>(kDisplay)) << Describe(ops[i]);
            else
                EXPECT_EQ(ops[i].clip, std::nullopt) << Describe(ops[i]);
        }
        EXPECT_EQ(ops[firstUnclipped].text, "");  // the highlight's (empty) label
    }
    // The clip lasts for the renderer only: input handlers draw where they please.
    host.log.Clear();
    view.DrawMenuItem(view.m_aMenuItems[9].rect, "games_ani", "游戏");
    ASSERT_FALSE(host.log.ops.empty());
    EXPECT_EQ(host.log.ops.back().clip, std::nullopt);
}

// The real back buffer: nothing of the screen shows beside the phone.
struct DisplayClipPixels : ::testing::Test {
    ScopedWorkDir dir;
    static constexpr QRgb kIcon = qRgb(0, 160, 0);
    static constexpr QRgb kCorner = qRgb(200, 0, 200);
    static constexpr QRgb kHighlight = qRgb(0, 0, 255);

    static Colour Of(QRgb rgb) { return MakeColour(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb))); }

    void SetUp() override
    {
        for (const char* id : {"games_std", "camera_std", "recnt_call_std", "office_tools_std", "mm_imgcontain01_bg_h"})
            WritePicture(std::string("icons/") + id + ".png", 49, 49, QColor(kIcon));
        for (const char* id : {"setting_topleft_h", "mm_imgcontain01_topleft_h", "mm_imgcontain01_top_h"})
            WritePicture(std::string("icons/") + id + ".png", 8, 8, QColor(kCorner));
        WritePicture("icons/optmenu_item_bg_h.png", 10, 10, QColor(kHighlight));
    }
};

TEST_F(DisplayClipPixels, PushedEntriesAndTheEmptyFocusFrameStayOutOfSight)
{
    CLumvexDoc doc;
    OffscreenHost host(700, 800);
    CLumvexView view(host);
    host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });
    const BackBuffer& buffer = host.Buffer();

    view.m_nScreen = SCREEN_MAINMENU;
    view.m_rcFocus = view.m_aMenuItems[9].rect;  // (489, 390, 538, 439), beyond the display
    host.Invalidate(false);
    ASSERT_TRUE(host.PaintPending());
    EXPECT_EQ(buffer.PixelAt(100, 190), Of(kIcon));  // entry 0, inside
    for (const MenuItem& item : {view.m_aMenuItems[9], view.m_aMenuItems[10], view.m_aMenuItems[11]}) {
        SCOPED_TRACE(item.strStdImage);
        const Rect& r = item.rect;
        EXPECT_EQ(buffer.PixelAt(r.left + 2, r.top + 2), MakeColour(255, 255, 255));
        EXPECT_EQ(buffer.PixelAt(r.left + 24, r.top + 24), MakeColour(255, 255, 255));
        EXPECT_EQ(buffer.PixelAt(r.right - 2, r.bottom - 2), MakeColour(255, 255, 255));
    }

    // A list screen before the pointer entered a row: its focus frame is the empty rectangle.
    view.m_nScreen = SCREEN_MESSAGES;
    view.m_bOptionMenu = true;
    view.m_curOption = KeyZone{"", Rect{72, 382, 400, 406}, ""};
    host.Invalidate(false);
    ASSERT_TRUE(host.PaintPending());
    EXPECT_EQ(buffer.PixelAt(2, 2), MakeColour(255, 255, 255));
    EXPECT_EQ(buffer.PixelAt(6, 6), MakeColour(255, 255, 255));
    // The option highlight is not screen content: it may reach past the display.
    EXPECT_EQ(buffer.PixelAt(350, 390), Of(kHighlight));

    // Drawn outside a paint, as a press does: not clipped.
    view.DrawMenuItem(view.m_aMenuItems[9].rect, "games_std", "");
    EXPECT_EQ(buffer.PixelAt(500, 400), Of(kIcon));
}

} // namespace

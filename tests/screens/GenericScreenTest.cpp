#include "ScreenFixture.h"

#include <QFile>

namespace {

// Default layout: header 37, soft keys 36, with a 25-pixel sub-header bar and an 8-pixel scroll bar.
struct GenericScreen : ScreenFixture {
    void SetUp() override
    {
        Theme({{"fdbsl01_bg", 240, 320},
               {"header_bg_std", 240, 37},
               {"aia_bg_std", 240, 25},
               {"scrollbar_track_center_std", 8, 247},
               {"scrollbar_thumb_center_std", 8, 197}});
    }
};

TEST_F(GenericScreen, TitlesSubHeadersAndRowsOfEveryScreen)
{
    Theme({{"fm_audio_folder_small", 22, 24},
           {"fm_phone_mem_small", 22, 24},
           {"fm_memory_card_small", 22, 24},
           {"input_pinyin_small", 22, 24},
           {"input_dict_cmplte_small", 22, 24}});
    struct SubHeader {
        const char* text;
        Rect textBox;
        std::vector<std::pair<const char*, Rect>> icons;
    };
    struct Case {
        int screen;
        const char* title;
        std::optional<SubHeader> subHeader;
        int rows;
        Rect first;
        Rect last;
    };
    const Rect rowsUnderBar{72, 184, 304, 221};
    const Rect lastUnderBar{72, 369, 304, 406};
    const Case cases[] = {
        {SCREEN_MULTIMEDIA, "我的多媒体",
         SubHeader{"音乐", {112, 164, 312, 184}, {{"fm_audio_folder_small", {72, 161, 94, 185}}}}, 6, rowsUnderBar,
         lastUnderBar},
        {SCREEN_MYMEDIA, "我的媒体", std::nullopt, 6, {72, 159, 304, 195}, {72, 339, 304, 375}},
        // The seventh row reaches 5 pixels into the soft-key bar.
        {SCREEN_MESSAGES, "信息", std::nullopt, 7, {72, 159, 304, 195}, {72, 375, 304, 411}},
        {SCREEN_FILEMANAGER, "文件管理器",
         SubHeader{"我的文件", {112, 164, 312, 184}, {{"fm_phone_mem_small", {72, 161, 94, 185}}}}, 6, rowsUnderBar,
         lastUnderBar},
        {SCREEN_MEMORYCARD, "文件管理器",
         SubHeader{"内存卡", {112, 164, 312, 184}, {{"fm_memory_card_small", {72, 161, 94, 185}}}}, 6, rowsUnderBar,
         lastUnderBar},
        {SCREEN_PROFILES, "配置表", std::nullopt, 7, {72, 159, 304, 195}, {72, 375, 304, 411}},
        {SCREEN_CONTACTS, "通讯录", std::nullopt, 4, {72, 159, 304, 226}, {72, 360, 304, 427}},
        {SCREEN_CREATEMESSAGE, "创建信息",
         SubHeader{"SMS:0",
                   {262, 164, 312, 184},
                   {{"input_pinyin_small", {72, 161, 94, 185}}, {"input_dict_cmplte_small", {95, 161, 117, 185}}}},
         6, rowsUnderBar, lastUnderBar},
    };
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(kScreenNames[c.screen]);
        view.m_nScreen = c.screen;
        Paint();
        EXPECT_EQ(Placed("fdbsl01_bg"), (Rects{Rect{72, 122, 312, 442}}));
        EXPECT_EQ(Placed("header_bg_std"), (Rects{Rect{72, 122, 312, 159}}));
        EXPECT_EQ(Placed("scrollbar_track_center_std"), (Rects{Rect{304, 159, 312, 406}}));
        EXPECT_EQ(Placed("scrollbar_thumb_center_std"), (Rects{Rect{304, 159, 312, 356}}));

        const DrawOp title = Text(c.title);
        EXPECT_EQ(title.rect, (Rect{72, 127, 312, 164}));
        EXPECT_EQ(title.format, TextFormatCentre);
        EXPECT_EQ(title.font.height, 22);

        if (c.subHeader) {
            EXPECT_EQ(Placed("aia_bg_std"), (Rects{Rect{72, 159, 312, 184}}));
            const DrawOp text = Text(c.subHeader->text);
            EXPECT_EQ(text.rect, c.subHeader->textBox);
            EXPECT_EQ(text.format, TextFormatLeft);
            EXPECT_EQ(text.font.height, 16);
            for (const auto& [id, rect] : c.subHeader->icons) {
                // The first drawing; a row may show the same icon.
                const Rects placed = Placed(id);
                ASSERT_FALSE(placed.empty()) << id;
                EXPECT_EQ(placed.front(), rect) << id;
            }
        } else {
            EXPECT_TRUE(Placed("aia_bg_std").empty());
        }

        EXPECT_EQ(view.m_nListCount, c.rows);
        EXPECT_EQ(view.m_aListRows[0].rect, c.first);
        EXPECT_EQ(view.m_aListRows[c.rows - 1].rect, c.last);
        for (int i = 1; i < c.rows; ++i) {
            EXPECT_EQ(view.m_aListRows[i].rect.top, view.m_aListRows[i - 1].rect.bottom) << i;
            EXPECT_EQ(view.m_aListRows[i].rect.Height(), c.first.Height()) << i;
        }
    }
}

TEST_F(GenericScreen, EachKindOfScreenDrawsInItsOrder)
{
    // Every picture or text named here must be present; each is found by its first drawing.
    Theme({{"mm_imgcontain01_bg_h", 49, 49},
           {"mm_imgcontain01_top_h", 49, 6},
           {"office_tools_std", 49, 49},
           {"recnt_call_std", 49, 49},
           {"fm_audio_folder_small", 22, 24},
           {"gen_back_to_arrw_small", 24, 24},
           {"fm_invis_link_small", 24, 24},
           {"input_pinyin_small", 22, 24},
           {"input_dict_cmplte_small", 22, 24},
           {"input_matrix_bg_std", 102, 92},
           {"matrixitem_bg_std", 34, 30},
           {"matrixitem_bg_h", 34, 30},
           {"scrollbar_input_track_center_std", 4, 92},
           {"scrollbar_input_thumb_center_std", 4, 50},
           {"setting_bg_h", 232, 36},
           {"signal_3_hed1", 30, 20},
           {"softkey_lft_bg_std", 120, 36}});
    const std::vector<std::string> frame = {"fdbsl01_bg", "header_bg_std", "scrollbar_track_center_std",
                                            "scrollbar_thumb_center_std"};
    const std::vector<std::string> closing = {"signal_3_hed1", "softkey_lft_bg_std"};
    struct Case {
        int screen;
        std::vector<std::string> content;  // after the frame, before the status bar
    };
    const Case cases[] = {
        {SCREEN_MAINMENU, {"主菜单", "office_tools_std", "工具", "recnt_call_std", "最近呼叫", "mm_imgcontain01_top_h"}},
        // The focused row's frame goes under the rows.
        {SCREEN_MULTIMEDIA,
         {"我的多媒体", "aia_bg_std", "音乐", "fm_audio_folder_small", "setting_bg_h", "gen_back_to_arrw_small",
          "返回我的多媒体"}},
        {SCREEN_MYMEDIA, {"我的媒体", "setting_bg_h", "fm_invis_link_small", "我的日志"}},
        {SCREEN_CREATEMESSAGE,
         {"创建信息", "aia_bg_std", "SMS:0", "input_pinyin_small", "input_dict_cmplte_small", "input_matrix_bg_std",
          "matrixitem_bg_std", "matrixitem_bg_h", "scrollbar_input_track_center_std",
          "scrollbar_input_thumb_center_std"}},
    };
    CLumvexView& view = Start();
    view.m_curListRow = KeyZone{"", Rect{72, 184, 304, 221}, ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(kScreenNames[c.screen]);
        Paint(c.screen);
        std::vector<std::string> expected = frame;
        expected.insert(expected.end(), c.content.begin(), c.content.end());
        expected.insert(expected.end(), closing.begin(), closing.end());
        std::size_t previous = 0;
        for (const std::string& marker : expected) {
            const std::size_t at = std::min(IndexOfPicture(marker), IndexOfText(marker));
            ASSERT_LT(at, host.log.ops.size()) << marker << " is not drawn";
            EXPECT_LE(previous, at) << marker;
            previous = at;
        }
    }
    // The focus background lies between the header and the scroll bar.
    Paint(SCREEN_MAINMENU);
    EXPECT_LT(IndexOfPicture("header_bg_std"), IndexOfPicture("mm_imgcontain01_bg_h"));
    EXPECT_LT(IndexOfPicture("mm_imgcontain01_bg_h"), IndexOfPicture("scrollbar_track_center_std"));
}

TEST_F(GenericScreen, TheMessageEditorShowsItsInputBoxAndNoRows)
{
    Theme({{"input_matrix_bg_std", 102, 92},
           {"matrixitem_bg_std", 34, 30},
           {"matrixitem_bg_h", 34, 30},
           {"scrollbar_input_track_center_std", 4, 92},
           {"scrollbar_input_thumb_center_std", 4, 50},
           {"setting_bg_h", 232, 36}});
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_CREATEMESSAGE;
    Paint();

    const auto fills = host.log.OfKind(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (Rect{72, 159, 312, 442}));
    EXPECT_EQ(fills[0].colour, MakeColour(255, 255, 255));
    // Over the title and the scroll bar, under the sub-header bar.
    const std::size_t fill = IndexOfFirst(Kind::Fill);
    EXPECT_LT(IndexOfPicture("scrollbar_thumb_center_std"), fill);
    EXPECT_LT(IndexOfText("创建信息"), fill);
    EXPECT_LT(fill, IndexOfPicture("aia_bg_std"));
    // The box follows the sub-header; its outline lies under its pictures.
    const std::size_t outline = IndexOfFirst(Kind::Outline);
    EXPECT_LT(IndexOfText("SMS:0"), outline);
    EXPECT_LT(outline, IndexOfPicture("input_matrix_bg_std"));

    const auto outlines = host.log.OfKind(Kind::Outline);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].rect, (Rect{76, 218, 180, 312}));
    EXPECT_EQ(Placed("input_matrix_bg_std"), (Rects{Rect{77, 219, 179, 311}}));
    std::vector<Rect> keys;
    for (int q = 0; q < 3; ++q)
        for (int c = 0; c < 3; ++c)
            keys.push_back(Rect{77 + 35 * c, 219 + 31 * q, 111 + 35 * c, 249 + 31 * q});
    EXPECT_EQ(Placed("matrixitem_bg_std"), keys);
    EXPECT_EQ(keys[8], (Rect{147, 281, 181, 311}));
    EXPECT_EQ(Placed("matrixitem_bg_h"), (Rects{Rect{112, 219, 146, 249}}));
    EXPECT_EQ(Placed("scrollbar_input_track_center_std"), (Rects{Rect{175, 219, 179, 311}}));
    EXPECT_EQ(Placed("scrollbar_input_thumb_center_std"), (Rects{Rect{175, 219, 179, 269}}));

    // The rows are laid out for the pointer, but nothing is drawn in them.
    EXPECT_EQ(view.m_nListCount, 6);
    EXPECT_TRUE(Placed("setting_bg_h").empty());
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"创建信息", "SMS:0", "选择", "关闭"}));
}

TEST_F(GenericScreen, TheBareFrameLeavesTheRowsAlone)
{
    Theme("softkey_lft_bg_std", 120, 36);
    Theme("signal_3_hed1", 30, 20);
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_POPUP;
    view.m_nListCount = 5;
    view.m_aListRows[0] = KeyZone{"配置表", Rect{72, 194, 304, 230}, "gen_accelerator_1_small"};
    view.DrawGenericScreen(0);

    EXPECT_EQ(view.m_nListCount, 5);
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, 194, 304, 230}));
    EXPECT_EQ(view.m_aListRows[0].strText, "配置表");
    EXPECT_EQ(PictureOrder(), (Placement{{"fdbsl01_bg", {72, 122, 312, 442}},
                                         {"header_bg_std", {72, 122, 312, 159}},
                                         {"scrollbar_track_center_std", {304, 159, 312, 406}},
                                         {"scrollbar_thumb_center_std", {304, 159, 312, 356}},
                                         {"signal_3_hed1", {72, 122, 102, 142}},
                                         {"softkey_lft_bg_std", {72, 406, 192, 442}}}));
    // No title: only the soft-key labels are written.
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"选项", "返回"}));
}

TEST_F(GenericScreen, WithoutTheThemePicturesTheListFillsTheDisplayUnderTheHeader)
{
    for (const char* id : {"aia_bg_std", "scrollbar_track_center_std", "header_bg_std"})
        ASSERT_TRUE(QFile::remove(QString("icons/") + id + ".png"));
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_MULTIMEDIA;
    Paint();
    // P = (406 - 159) / 6 = 41, rows the full 240 pixels wide.
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, 159, 312, 200}));
    EXPECT_EQ(view.m_aListRows[5].rect, (Rect{72, 364, 312, 405}));
    // The title box has no width.
    EXPECT_EQ(Text("我的多媒体").rect.Width(), 0);
    EXPECT_EQ(Text("音乐").rect, (Rect{112, 164, 312, 159}));
}

TEST_F(GenericScreen, OptionMenuThenStatusBarThenSoftKeysClose)
{
    Theme({{"optmenu_bg_std", 152, 144},
           {"signal_3_hed1", 30, 20},
           {"softkey_lft_bg_std", 120, 36},
           {"setting_bg_h", 232, 36},
           {"fm_folder_small", 24, 24}});
    const std::pair<int, const char*> cases[] = {
        {SCREEN_MAINMENU, "工具"}, {SCREEN_MULTIMEDIA, "返回我的多媒体"}, {SCREEN_CONTACTS, "123"}};
    for (const auto& [screen, firstCaption] : cases) {
        SCOPED_TRACE(kScreenNames[screen]);
        CLumvexView& view = Start();
        view.m_nScreen = screen;
        view.m_bOptionMenu = true;
        view.m_curListRow = KeyZone{"x", Rect{72, 159, 304, 195}, "fm_folder_small"};
        Paint();
        const std::size_t caption = IndexOfText(firstCaption);
        ASSERT_LT(caption, host.log.ops.size());
        const std::size_t menu = IndexOfPicture("optmenu_bg_std");
        const std::size_t status = IndexOfPicture("signal_3_hed1");
        const std::size_t softKeys = IndexOfPicture("softkey_lft_bg_std");
        ASSERT_LT(softKeys, host.log.ops.size());
        EXPECT_LT(IndexOfPicture("scrollbar_thumb_center_std"), menu);
        EXPECT_LT(menu, status);
        EXPECT_LT(status, softKeys);
        if (screen != SCREEN_MAINMENU) {
            // The focused row's frame, twice: under the rows and over them; both before the menu.
            std::vector<std::size_t> frames;
            for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
                if (IdOf(host.log.ops[i]) == "setting_bg_h")
                    frames.push_back(i);
            }
            ASSERT_EQ(frames.size(), 2u);
            EXPECT_LT(frames[0], caption);
            EXPECT_LT(caption, frames[1]);
            EXPECT_LT(frames[1], menu);
        }
    }
}

} // namespace

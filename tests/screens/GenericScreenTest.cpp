/*
 * Checks the frame shared by the list-like screens: background, header with title, scroll bar,
 * optional sub-header bar, rows, option menu, status icons and soft keys. SetUp writes the
 * pictures whose sizes drive the layout, Start supplies the view, and the tests choose a screen
 * through m_nScreen before calling Paint. Painting also stores the row rectangles in the view, so
 * the tests compare both the recorded operations and m_aListRows. One test calls DrawGenericScreen
 * directly to show that the bare frame leaves stored rows untouched.
 */
#include "ListScreenFixture.h"

#include <QFile>

namespace {

// Default layout: header 37, soft keys 36, with a 25-pixel sub-header bar and an 8-pixel scroll bar.
struct GenericScreen : ListScreenFixture {
    // The track's 247 pixels are exactly the space between the header's bottom at 159 and the soft
    // keys at 406. The shorter thumb ends at 159 + 197 = 356.
    void SetUp() override
    {
        Theme("fdbsl01_bg", 240, 320);
        Theme("header_bg_std", 240, 37);
        Theme("aia_bg_std", 240, 25);
        Theme("scrollbar_track_center_std", 8, 247);
        Theme("scrollbar_thumb_center_std", 8, 197);
    }
};

TEST_F(GenericScreen, TitlesSubHeadersAndRowsOfEveryScreen)
{
    Theme("fm_audio_folder_small", 22, 24);
    Theme("fm_phone_mem_small", 22, 24);
    Theme("fm_memory_card_small", 22, 24);
    Theme("input_pinyin_small", 22, 24);
    Theme("input_dict_cmplte_small", 22, 24);
    struct SubHeader {
        const char* text;
        Rect textBox;
        std::vector<std::pair<const char*, Rect>> icons;
    };
    struct Case {
        int screen;
        const char* title;
        // Without a sub-header no bar is drawn, and the rows start at the header's bottom, 159,
        // instead of 184.
        std::optional<SubHeader> subHeader;
        int rows;
        Rect first;
        Rect last;
    };
    // Under the bar six rows share the space down to the soft keys: (406 - 184) / 6 = 37 pixels
    // each, so the last one starts at 184 + 5 * 37 = 369.
    const Rect rowsUnderBar{72, 184, 304, 221};
    const Rect lastUnderBar{72, 369, 304, 406};
    // Screens without the bar use fixed row heights instead of dividing the space: 36 pixels, or
    // 67 for the contacts. The fourth contact therefore runs from 159 + 3 * 67 = 360 to 427,
    // beyond the soft keys' top at 406.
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
    // One view serves all the cases, so rows and counts left by one screen must be replaced by the
    // next. The lists of exactly one rectangle below also rely on Paint starting with an empty
    // log.
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(kScreenNames[c.screen]);
        view.m_nScreen = c.screen;
        Paint();
        EXPECT_EQ(Placed("fdbsl01_bg"), (Rects{Rect{72, 122, 312, 442}}));
        EXPECT_EQ(Placed("header_bg_std"), (Rects{Rect{72, 122, 312, 159}}));
        EXPECT_EQ(Placed("scrollbar_track_center_std"), (Rects{Rect{304, 159, 312, 406}}));
        EXPECT_EQ(Placed("scrollbar_thumb_center_std"), (Rects{Rect{304, 159, 312, 356}}));

        // The pointer refers to an entry in the recorded log, so it is good until the next
        // painting changes that log. It is null when the text was not written.
        const DrawOp* title = TextOp(c.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->rect, (Rect{72, 127, 312, 164}));
        EXPECT_EQ(title->format, TextFormatCentre);
        EXPECT_EQ(title->font.height, 22);

        if (c.subHeader) {
            EXPECT_EQ(Placed("aia_bg_std"), (Rects{Rect{72, 159, 312, 184}}));
            const DrawOp* text = TextOp(c.subHeader->text);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->rect, c.subHeader->textBox);
            EXPECT_EQ(text->format, TextFormatLeft);
            EXPECT_EQ(text->font.height, 16);
            // A row may use the same picture as the sub-header, as fm_audio_folder_small does on
            // the multimedia screen. The sub-header is drawn before the rows, so the first
            // placement is the one to compare.
            for (const auto& [id, rect] : c.subHeader->icons)
                EXPECT_EQ(Placed(id).front(), rect) << id;
        } else {
            EXPECT_TRUE(Placed("aia_bg_std").empty());
        }

        EXPECT_EQ(view.m_nListCount, c.rows);
        EXPECT_EQ(view.m_aListRows[0].rect, c.first);
        EXPECT_EQ(view.m_aListRows[c.rows - 1].rect, c.last);
        // Rows must touch without gaps or overlaps and share one height; together with the first
        // and last rectangles this fixes the ones between.
        for (int i = 1; i < c.rows; ++i) {
            EXPECT_EQ(view.m_aListRows[i].rect.top, view.m_aListRows[i - 1].rect.bottom) << i;
            EXPECT_EQ(view.m_aListRows[i].rect.Height(), c.first.Height()) << i;
        }
    }
}

TEST_F(GenericScreen, TheMessageEditorShowsItsInputBoxAndNoRows)
{
    Theme("input_matrix_bg_std", 102, 92);
    Theme("matrixitem_bg_std", 34, 30);
    Theme("matrixitem_bg_h", 34, 30);
    Theme("scrollbar_input_track_center_std", 4, 92);
    Theme("scrollbar_input_thumb_center_std", 4, 50);
    // The frame picture has to exist, because a missing picture is not logged and the check that
    // no row was drawn would then prove nothing.
    Theme("setting_bg_h", 232, 36);
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_CREATEMESSAGE;
    Paint();

    const auto fills = host.log.OfKind(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    // The white area reaches the display's bottom at 442, not just the soft keys' top, since the
    // soft keys are drawn over it later.
    EXPECT_EQ(fills[0].rect, (Rect{72, 159, 312, 442}));
    EXPECT_EQ(fills[0].colour, MakeColour(255, 255, 255));
    // Over the scroll bar, under the sub-header bar.
    EXPECT_LT(IndexOfPicture("scrollbar_thumb_center_std"), IndexOfPicture("aia_bg_std"));

    const auto outlines = host.log.OfKind(Kind::Outline);
    ASSERT_EQ(outlines.size(), 1u);
    // The outline lies one pixel outside the 102 x 92 input box on each side.
    EXPECT_EQ(outlines[0].rect, (Rect{76, 218, 180, 312}));
    EXPECT_EQ(Placed("input_matrix_bg_std"), (Rects{Rect{77, 219, 179, 311}}));
    // Keys of 34 x 30 stand one pixel apart, which gives steps of 35 and 31. The ninth starts at
    // 77 + 70 = 147 and 219 + 62 = 281, and its right edge at 181 passes the box's edge at 179 by
    // two pixels.
    std::vector<Rect> keys;
    for (int q = 0; q < 3; ++q)
        for (int c = 0; c < 3; ++c)
            keys.push_back(Rect{77 + 35 * c, 219 + 31 * q, 111 + 35 * c, 249 + 31 * q});
    EXPECT_EQ(Placed("matrixitem_bg_std"), keys);
    EXPECT_EQ(keys[8], (Rect{147, 281, 181, 311}));
    // The highlighted key is the middle one of the top line: 77 + 35 = 112.
    EXPECT_EQ(Placed("matrixitem_bg_h"), (Rects{Rect{112, 219, 146, 249}}));
    // The small scroll bar is aligned to the right edge of the input box: 179 - 4 = 175.
    EXPECT_EQ(Placed("scrollbar_input_track_center_std"), (Rects{Rect{175, 219, 179, 311}}));
    EXPECT_EQ(Placed("scrollbar_input_thumb_center_std"), (Rects{Rect{175, 219, 179, 269}}));

    // The rows are laid out for the pointer, but nothing is drawn in them.
    EXPECT_EQ(view.m_nListCount, 6);
    EXPECT_TRUE(Placed("setting_bg_h").empty());
    // The permitted texts are the title, the sub-header and the two soft-key labels; a row caption
    // would fail here.
    for (const DrawOp& text : Texts())
        EXPECT_TRUE(text.text == "创建信息" || text.text == "SMS:0" || text.text == "选择" || text.text == "关闭")
            << text.text;
}

TEST_F(GenericScreen, TheBareFrameLeavesTheRowsAlone)
{
    Theme("softkey_lft_bg_std", 120, 36);
    Theme("signal_3_hed1", 30, 20);
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_POPUP;
    view.m_nListCount = 5;
    // This row differs from what a layout would produce for the first row, whose top would be 159,
    // so any new layout or refill would be noticed.
    view.m_aListRows[0] = KeyZone{"配置表", Rect{72, 194, 304, 230}, "gen_accelerator_1_small"};
    // Calling the frame directly leaves out whatever the full painting of the popup screen adds
    // around it.
    view.DrawGenericScreen(0);

    EXPECT_EQ(view.m_nListCount, 5);
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, 194, 304, 230}));
    EXPECT_EQ(view.m_aListRows[0].strText, "配置表");
    const std::vector<std::string> expected = {"fdbsl01_bg", "header_bg_std", "scrollbar_track_center_std",
                                               "scrollbar_thumb_center_std", "signal_3_hed1", "softkey_lft_bg_std"};
    std::vector<std::string> drawn;
    for (const DrawOp& op : host.log.OfKind(Kind::Picture))
        drawn.push_back(IdOf(op));
    EXPECT_EQ(drawn, expected);
    // No title: only the soft-key labels are written.
    for (const DrawOp& text : Texts())
        EXPECT_TRUE(text.text == "选项" || text.text == "返回") << text.text;
}

TEST_F(GenericScreen, WithoutTheThemePicturesTheListFillsTheDisplayUnderTheHeader)
{
    // SetUp has already written these pictures, so they are deleted again; the assertion makes
    // sure that the files were really there.
    for (const char* id : {"aia_bg_std", "scrollbar_track_center_std", "header_bg_std"})
        ASSERT_TRUE(QFile::remove(QString("icons/") + id + ".png"));
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_MULTIMEDIA;
    Paint();
    // P = (406 - 159) / 6 = 41, rows the full 240 pixels wide.
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, 159, 312, 200}));
    // Integer division leaves one pixel unused: 159 + 6 * 41 = 405, just short of the soft keys at
    // 406.
    EXPECT_EQ(view.m_aListRows[5].rect, (Rect{72, 364, 312, 405}));
    // The title box has no width.
    ASSERT_NE(TextOp("我的多媒体"), nullptr);
    EXPECT_EQ(TextOp("我的多媒体")->rect.Width(), 0);
    // The text still starts 5 pixels below the header, but a bar without a picture has height 0,
    // so the box's bottom at 159 lies above its top at 164.
    EXPECT_EQ(TextOp("音乐")->rect, (Rect{112, 164, 312, 159}));
}

TEST_F(GenericScreen, OptionMenuThenStatusBarThenSoftKeysClose)
{
    Theme("optmenu_bg_std", 152, 144);
    Theme("signal_3_hed1", 30, 20);
    Theme("softkey_lft_bg_std", 120, 36);
    Theme("setting_bg_h", 232, 36);
    Theme("fm_folder_small", 24, 24);
    const std::pair<int, const char*> cases[] = {
        {SCREEN_MAINMENU, "工具"}, {SCREEN_MULTIMEDIA, "返回我的多媒体"}, {SCREEN_CONTACTS, "123"}};
    for (const auto& [screen, firstCaption] : cases) {
        SCOPED_TRACE(kScreenNames[screen]);
        CLumvexView& view = Start();
        view.m_nScreen = screen;
        view.m_bOptionMenu = true;
        // The caption "x" is not in the screens' own tables, so the search for the first caption
        // finds the plain row and not the focused copy.
        view.m_curListRow = KeyZone{"x", Rect{72, 159, 304, 195}, "fm_folder_small"};
        Paint();
        ASSERT_NE(TextOp(firstCaption), nullptr);
        const std::size_t menu = IndexOfPicture("optmenu_bg_std");
        const std::size_t status = IndexOfPicture("signal_3_hed1");
        const std::size_t softKeys = IndexOfPicture("softkey_lft_bg_std");
        // Bounding the last index is enough: the comparisons after it place the other three below
        // it, so a picture missing from the log cannot go unnoticed.
        ASSERT_LT(softKeys, host.log.ops.size());
        EXPECT_LT(IndexOfPicture("scrollbar_thumb_center_std"), menu);
        EXPECT_LT(menu, status);
        EXPECT_LT(status, softKeys);
        // The main menu draws no list rows, so there is no focused frame to look for.
        if (screen != SCREEN_MAINMENU) {
            // The focused row's frame, twice: under the rows and over them; both before the menu.
            std::vector<std::size_t> frames;
            for (std::size_t i = 0; i < host.log.ops.size(); ++i) {
                if (IdOf(host.log.ops[i]) == "setting_bg_h")
                    frames.push_back(i);
            }
            ASSERT_EQ(frames.size(), 2u);
            // The distance from the start of the log turns the found entry into an index that can
            // be compared with the frames' positions.
            const std::size_t caption = std::size_t(TextOp(firstCaption) - host.log.ops.data());
            EXPECT_LT(frames[0], caption);
            EXPECT_LT(caption, frames[1]);
            EXPECT_LT(frames[1], menu);
        }
    }
}

} // namespace

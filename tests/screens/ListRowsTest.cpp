/*
 * Checks how list rows are filled and drawn: captions and icons per screen, the geometry inside a
 * row, the focused row and the thumbnail cells. A full Paint lays the rows out in the view and
 * then draws them, while some checks call a drawing method directly and must supply rectangles and
 * clear the log themselves. The focused row is a separate copy in m_curListRow, drawn in addition
 * to the plain rows. Row rectangles and names remain in the view between paintings, so several
 * tests plant old values to see what is overwritten.
 */
#include "ScreenFixture.h"

namespace {

struct ListRows : ScreenFixture {
    void SetUp() override
    {
        // Four different font sizes make the origin of a text visible in the log: 18 for plain
        // rows, 19 for the focused row, 11 for plain cells and 12 for the focused cell.
        WriteFile("ini/common.ini", "[Font_ListitemAStd]\nSize=18\n[Font_ListitemASel]\nSize=19\nColor=0xFFFFFF\n"
                                    "[Font_GriditemStd]\nSize=11\n[Font_GriditemH]\nSize=12\n");
        Theme("aia_bg_std", 240, 25);
        Theme("scrollbar_track_center_std", 8, 247);
    }

    // The captions written with the plain list font, in order.
    std::vector<std::string> PlainCaptions() const
    {
        std::vector<std::string> captions;
        for (const DrawOp& op : Texts()) {
            // The height filter leaves out the title, the soft-key labels and the focused row's
            // caption.
            if (op.font.height == 18)
                captions.push_back(op.text);
        }
        return captions;
    }
};

TEST_F(ListRows, EachScreenFillsItsRowsFromItsTable)
{
    struct Case {
        int screen;
        // The count may differ from the number of captions: the memory card writes seven for a
        // count of 6, and the contacts four.
        int laidOut;  // the count passed
        std::vector<std::string> captions;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {SCREEN_MULTIMEDIA, 6, {"返回我的多媒体", "音乐频道", "全部", "播放列表", "最近播放", "专辑"},
         {"gen_back_to_arrw_small", "fm_folder_small", "fm_folder_small", "fm_audio_folder_small",
          "fm_audio_folder_small", "fm_audio_folder_small"}},
        {SCREEN_FILEMANAGER, 6, {"内存卡", "未识别文件", "我的文档", "彩信贺卡", "其他", "Border"},
         {"fm_memory_card_small", "fm_dwnld_folder_small", "fm_my_doc_folder_small", "CMCC_MMS_Cards_S",
          "CMCC_Others_S", "fm_border_folder_small"}},
        // Seven whatever the count passed.
        {SCREEN_MEMORYCARD, 6, {"返回我的文件", "123.jpg", "童话.mp3", "123.amr", "123.rm", "123.txt", "456.doc"},
         {"gen_back_to_arrw_small", "fm_pic_small", "fm_audio_small", "fm_voice_record_small", "fm_vid_small",
          "msg_receipt_request_small", "msg_unsupport_file_type_small"}},
        {SCREEN_MYMEDIA, 6, {"我的日志", "音乐与声音", "图片", "录像", "语音记事", "搜索"},
         {"fm_invis_link_small", "fm_audio_folder_small", "fm_pict_folder_small", "fm_vid_folder_small",
          "fm_voice_record_folder_small", "wap_find_small"}},
        // Four whatever the count passed.
        {SCREEN_CONTACTS, 6, {"123", "456", "789", "012"},
         {"ctact_pic_id_thb", "ctact_pic_id_thb", "sim_apps_std", "sim_apps_std"}},
        {SCREEN_MESSAGES, 7, {"收件箱", "发件箱", "草稿箱", "创建信息", "我的文件夹", "模版", "邮件"},
         {"msg_inbox_small", "msg_outbox_small", "msg_draft_folder_small", "msg_create_msg_small",
          "fm_folder_small", "fm_folder_small", "msg_email_small"}},
        {SCREEN_PROFILES, 7, {"普通", "振动", "静音", "会议", "飞行模式", "睡眠", "运动"},
         {"pfile_ring_small", "pfile_vib_small", "pfile_silent_small", "pfile_vib_then_ring_small",
          "pfile_vib_small", "pfile_vib_then_ring_small", "pfile_ring_vib_small"}},
        {SCREEN_POPUP, 5, {"配置表", "主题", "连接", "通话设置", "手机设置"},
         {"gen_accelerator_1_small", "gen_accelerator_2_small", "gen_accelerator_3_small", "gen_accelerator_4_small",
          "gen_accelerator_5_small"}},
    };
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(kScreenNames[c.screen]);
        view.m_nScreen = c.screen;
        // Marker values show which entries the call fills and which it leaves alone.
        for (KeyZone& row : view.m_aListRows)
            row = KeyZone{"old", Rect{1, 2, 3, 4}, "old_small"};
        // The direct call skips the layout, so the rectangles are prepared here as rows of 36
        // pixels below the header.
        for (int i = 0; i < c.laidOut; ++i)
            view.m_aListRows[i].rect = Rect{72, 159 + 36 * i, 304, 195 + 36 * i};
        host.log.Clear();
        // The view's own array is passed, and the names are written into it, which is why the loop
        // below reads them back from the view.
        view.DrawListRows(view.m_aListRows, c.laidOut);
        EXPECT_EQ(PlainCaptions(), c.captions);
        for (std::size_t i = 0; i < 7; ++i) {
            const KeyZone& row = view.m_aListRows[i];
            if (i < c.captions.size()) {
                EXPECT_EQ(row.strText, c.captions[i]);
                EXPECT_EQ(row.strImage, c.icons[i]);
            } else {
                // Rows the screen does not list keep what an earlier screen left.
                EXPECT_EQ(row.strText, "old");
                EXPECT_EQ(row.strImage, "old_small");
            }
        }
    }
}

TEST_F(ListRows, PlainAndRadioRowGeometry)
{
    // The folder icon and the icon of the silent profile are left out on purpose, so that both
    // kinds of row also occur without an icon.
    Theme({{"gen_back_to_arrw_small", 24, 24},
           {"pfile_ring_small", 24, 24},
           {"pfile_vib_small", 24, 24},
           {"singlesel_mark_indicator_sel", 16, 16},
           {"radiobtn_mark_indicator_std", 16, 16}});
    CLumvexView& view = Start();

    view.m_nScreen = SCREEN_MULTIMEDIA;
    Paint();
    EXPECT_EQ(view.m_aListRows[0].rect, (Rect{72, 184, 304, 221}));
    // The icon sits 5 pixels in and 8 down from the row's corner. The caption starts 5 pixels
    // after the icon's right edge, 101 + 5 = 106, and 10 below the row's top; its box runs on to
    // the display's edge at 312, past the row's end at 304. An icon of width 0 gives 72 + 5 + 5 =
    // 82.
    EXPECT_EQ(Placed("gen_back_to_arrw_small"), (Rects{Rect{77, 192, 101, 216}}));
    EXPECT_EQ(Text("返回我的多媒体").rect, (Rect{106, 194, 312, 221}));
    EXPECT_EQ(Text("返回我的多媒体").format, TextFormatLeft);
    // No icon in the theme: the caption starts 10 pixels in.
    EXPECT_EQ(Text("音乐频道").rect, (Rect{82, 231, 312, 258}));

    view.m_nScreen = SCREEN_PROFILES;
    Paint();
    // The mark takes the icon's usual place, the icon follows 4 pixels after it at 97, and the
    // caption 3 pixels after the icon at 121 + 3 = 124. Without an icon that is 97 + 3 = 100.
    EXPECT_EQ(Placed("singlesel_mark_indicator_sel"), (Rects{Rect{77, 167, 93, 183}}));
    EXPECT_EQ(Placed("pfile_ring_small"), (Rects{Rect{97, 167, 121, 191}}));
    EXPECT_EQ(Text("普通").rect, (Rect{124, 169, 312, 195}));
    // Every other profile carries the other mark, and so does the focused copy of the empty row.
    const Rects others = Placed("radiobtn_mark_indicator_std");
    // Six unselected profiles and the focused copy make seven. The copy's row is still empty at
    // (0, 0), which puts its mark at (5, 8).
    ASSERT_EQ(others.size(), 7u);
    EXPECT_EQ(others[0], (Rect{77, 203, 93, 219}));
    EXPECT_EQ(others.back(), (Rect{5, 8, 21, 24}));
    EXPECT_EQ(Text("振动").rect, (Rect{124, 205, 312, 231}));
    // No icon: the caption starts 28 pixels in.
    EXPECT_EQ(Text("静音").rect, (Rect{100, 241, 312, 267}));
}

TEST_F(ListRows, TheMemoryCardsSeventhEntryContinuesTheList)
{
    CLumvexView& view = Start();
    view.m_nScreen = SCREEN_MEMORYCARD;
    view.m_aListRows[6].rect = Rect{72, 367, 147, 458};  // a thumbnail cell left from before
    Paint();
    // The layout still counts six rows; the seventh is placed during drawing, directly below the
    // sixth and with its height: 406 + 37 = 443. The old cell's rectangle must not survive.
    EXPECT_EQ(view.m_nListCount, 6);
    EXPECT_EQ(view.m_aListRows[6].rect, (Rect{72, 406, 304, 443}));
    EXPECT_EQ(Text("456.doc").rect.top, 416);
}

TEST_F(ListRows, TheFocusedRowAtTheFirstAndTheLastRow)
{
    Theme({{"setting_bg_h", 232, 37},
           {"setting_bg_hs", 232, 37},
           {"fm_folder_small", 24, 24},
           {"fm_audio_folder_small", 24, 24},
           {"pfile_ring_small", 24, 24},
           {"pfile_ring_vib_small", 24, 24},
           {"singlesel_mark_indicator_sel", 16, 16},
           {"radiobtn_mark_indicator_std", 16, 16}});
    struct Case {
        int screen;
        int row;
        Rect rect;
        const char* caption;
        const char* mark;  // drawn over the plain drawing; nullptr: none
        Rect captionBox;
    };
    const Case cases[] = {
        {SCREEN_MULTIMEDIA, 1, {72, 221, 304, 258}, "音乐频道", nullptr, {106, 231, 312, 258}},
        {SCREEN_MULTIMEDIA, 5, {72, 369, 304, 406}, "专辑", nullptr, {106, 379, 312, 406}},
        {SCREEN_PROFILES, 0, {72, 159, 304, 195}, "普通", "singlesel_mark_indicator_sel", {124, 169, 312, 195}},
        {SCREEN_PROFILES, 6, {72, 375, 304, 411}, "运动", "radiobtn_mark_indicator_std", {124, 385, 312, 411}},
    };
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        view.m_nScreen = c.screen;
        Paint();  // lays the rows out, as pointer tracking then finds them
        ASSERT_EQ(view.m_aListRows[c.row].rect, c.rect);
        // The focus is a copy of the row, so it has to be taken after the layout. The first
        // painting still carries the previous case's focus, and the second is the one that is
        // checked.
        view.m_curListRow = view.m_aListRows[c.row];
        Paint();
        // Under the rows and again on top of them.
        EXPECT_EQ(Placed("setting_bg_h"), (Rects{c.rect, c.rect}));
        // The caption is written by the plain row and again by the focused one, so the last match
        // is the focused drawing. Its size of 19 confirms this.
        const DrawOp* last = nullptr;
        const auto texts = Texts();  // kept: `last` points into it
        for (const DrawOp& op : texts) {
            if (op.text == c.caption)
                last = &op;
        }
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->rect, c.captionBox);
        EXPECT_EQ(last->font.height, 19);
        EXPECT_EQ(last->colour, MakeColour(255, 255, 255));
        if (c.mark) {
            // The plain rows draw their marks first, so the focused copy's mark is the last. For
            // the row at 375 it covers rows 383 to 398.
            const Rects marks = Placed(c.mark);
            ASSERT_FALSE(marks.empty());
            EXPECT_EQ(marks.back(), (Rect{c.rect.left + 5, c.rect.top + 8, c.rect.left + 21, c.rect.top + 24}));
        }
    }

    // Pressed: the other frame, the same caption.
    host.log.Clear();
    // The direct call draws the focused row once, so one frame is expected here instead of the two
    // from a full painting.
    view.DrawFocusedListRow(view.m_curListRow, 1);
    EXPECT_EQ(Placed("setting_bg_hs"), (Rects{Rect{72, 375, 304, 411}}));
    EXPECT_TRUE(Placed("setting_bg_h").empty());
    EXPECT_EQ(Texts().back().text, "运动");
}

TEST_F(ListRows, ThumbnailCellsThreeToALine)
{
    // The cell backdrop comes from the cfg folder, not from icons, so it is looked up later by its
    // full path.
    WritePicture("cfg/griditem_bg.png", 54, 54, Qt::gray);
    Theme("griditem_bg_h", 75, 91);
    Theme("setting_bg_h", 232, 37);
    // Cells of 75 x 91 advance by 77 across and 91 down. The fifth is the second cell of the
    // second line: 72 + 77 = 149 and 185 + 91 = 276. The seventh starts a third line.
    const Rects cells = {{72, 185, 147, 276}, {149, 185, 224, 276}, {226, 185, 301, 276}, {72, 276, 147, 367},
                         {149, 276, 224, 367}, {226, 276, 301, 367}, {72, 367, 147, 458}};
    struct Case {
        int screen;
        int count;
        std::vector<std::string> pictures;
    };
    // The thumbnail names cannot be formed from the list names by changing the ending:
    // msg_unsupport_file_type_small is paired with msg_unsupport_type_thb.
    const Case cases[] = {
        {SCREEN_FILEMANAGER, 6,
         {"fm_memory_card_thb", "fm_dwnld_folder_thb", "fm_my_doc_folder_thb", "CMCC_MMS_Cards_B", "CMCC_Others_B",
          "fm_border_folder_thb"}},
        {SCREEN_MEMORYCARD, 7,
         {"gen_back_to_arrw_thb", "fm_pic_thb", "fm_audio_thb", "fm_voice_record_thb", "fm_vid_thb",
          "msg_receipt_request_thb", "msg_unsupport_type_thb"}},
    };
    CLumvexView& view = Start();
    view.m_bThumbnailView = true;
    // Right after the switch the focus is still a list row.
    view.m_curListRow = KeyZone{"未识别文件", Rect{72, 221, 304, 258}, "fm_dwnld_folder_small"};
    for (const Case& c : cases) {
        SCOPED_TRACE(kScreenNames[c.screen]);
        view.m_nScreen = c.screen;
        Paint();
        // In this view the memory card's seventh entry is part of the count, whereas the list view
        // reports six.
        EXPECT_EQ(view.m_nListCount, c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(view.m_aListRows[i].rect, cells[std::size_t(i)]) << i;
            EXPECT_EQ(view.m_aListRows[i].strImage, c.pictures[std::size_t(i)]) << i;
        }
        // Backdrops of every cell, then the focused cell's, over the row-shaped rectangle.
        const Rects backdrops = Placed("cfg\\griditem_bg.png");
        ASSERT_EQ(backdrops.size(), std::size_t(c.count) + 1);
        // The backdrop is centred above an 18-pixel caption strip. In a cell that is (75 - 54) / 2
        // = 10 across and (91 - 18 - 54) / 2 = 9 down, giving (82, 194). In the focused 232 x 37
        // rectangle it is 89 across and (37 - 18 - 54) / 2 = -17 down, so the backdrop starts
        // above it, at 204.
        EXPECT_EQ(backdrops[0], (Rect{82, 194, 136, 248}));
        EXPECT_EQ(backdrops.back(), (Rect{161, 204, 215, 258}));
        // The focus picture is stretched over the old row's rectangle and drawn once, where the
        // list view draws its frame twice.
        EXPECT_EQ(Placed("griditem_bg_h"), (Rects{Rect{72, 221, 304, 258}}));
        EXPECT_TRUE(Placed("setting_bg_h").empty());
        const DrawOp* focused = nullptr;
        const auto texts = Texts();  // kept: `focused` points into it
        // On the file manager screen a plain cell has this caption too, so the last match is
        // taken; the memory card has no such entry, and the focused copy is the sole match.
        for (const DrawOp& op : texts) {
            if (op.text == "未识别文件")
                focused = &op;
        }
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->rect, (Rect{72, 240, 304, 258}));
        EXPECT_EQ(focused->font.height, 12);
    }
}

} // namespace

/*
 * Draws the option menu directly, without a whole paint, and checks both the recorded drawing and
 * the entries the view keeps. Drawing an open menu also lays it out: it picks the labels, count
 * and width for the current screen, then places all eight entry rectangles upwards from the soft
 * key bar. That state outlives the call, so several tests draw one menu after another on the same
 * view to see what is replaced and what stays. The highlight is drawn by a separate call from its
 * own copy of an entry.
 */
#include "ScreenFixture.h"

#include <vector>

namespace {

struct OptionMenu : ScreenFixture {
    void SetUp() override { Theme("optmenu_bg_std", 10, 10, Qt::white); }

    // Opens the menu on `screen` and draws it as the screen renderers do.
    void DrawOn(CLumvexView& view, int screen)
    {
        // Clearing first means the log holds this one menu only, even when a test draws several in
        // a row.
        host.log.Clear();
        view.m_nScreen = screen;
        view.m_bOptionMenu = true;
        view.DrawOptionMenu();
    }

    // One rectangle is expected per open menu, since a single stretched picture backs the whole
    // list.
    Rects Backgrounds() const { return Placed("optmenu_bg_std"); }
};

TEST_F(OptionMenu, IdleListRisesFromTheSoftKeyBar)
{
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_IDLE);
    EXPECT_EQ(view.m_nOptionCount, 4);
    // Entry i ends at 406 - 24 * i and starts 24 higher, so entry 7 spans 214 to 238. All eight
    // are placed although only four are in use.
    const Rect expected[8] = {
        {72, 382, 222, 406}, {72, 358, 222, 382}, {72, 334, 222, 358}, {72, 310, 222, 334},
        {72, 286, 222, 310}, {72, 262, 222, 286}, {72, 238, 222, 262}, {72, 214, 222, 238},
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(view.m_aOptionItems[i].rect, expected[i]) << "entry " << i;
    // Only the counted entries are backed: 406 - 4 * 24 = 310.
    EXPECT_EQ(Backgrounds(), (Rects{Rect{72, 310, 222, 406}}));

    const auto labels = host.log.OfKind(Kind::TextInRect);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"自定义主屏", "更改配置表", "创建信息", "拍照片"}));
    // The label box starts 15 pixels right of and 5 below its entry's corner and shares the other
    // two edges.
    EXPECT_EQ(labels[0].rect, (Rect{87, 387, 222, 406}));
    EXPECT_EQ(labels[3].rect, (Rect{87, 315, 222, 334}));
    for (const DrawOp& label : labels) {
        EXPECT_EQ(label.format, TextFormatLeft);
        // No ini file is written here, so this is the height used without a setting.
        EXPECT_EQ(label.font.height, 20);
        EXPECT_TRUE(label.transparent);
    }
}

TEST_F(OptionMenu, EveryScreenHasItsWidthAndCount)
{
    struct Case {
        int screen;
        int width;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {SCREEN_IDLE, 150, 4, "自定义主屏", "拍照片"},
        {SCREEN_MAINMENU, 152, 6, "查看内存", "查看方式＃"},
        {SCREEN_MULTIMEDIA, 120, 3, "设置", "刷新"},
        {SCREEN_FMRADIO, 170, 7, "频道列表", "隐藏"},
        {SCREEN_MUSICPLAYER, 152, 6, "设置", "隐藏"},
        {SCREEN_MYMEDIA, 120, 1, "刷新", "刷新"},
        {SCREEN_MESSAGES, 130, 2, "设置", "重新列表"},
        {SCREEN_POPUP, 130, 3, "查看内存", "重新排序"},
        {SCREEN_FILEMANAGER, 150, 6, "内存卡", "管理"},
        {SCREEN_MEMORYCARD, 150, 6, "排序", "删除"},
        {SCREEN_PROFILES, 152, 3, "复位到默认", "编辑"},
        {SCREEN_CALCULATOR, 130, 8, "M+", "+/-"},
        {SCREEN_CONTACTS, 152, 8, "删除联系人", "呼叫"},
    };
    // One view serves every case, so each list also has to replace the count and width of the one
    // before it.
    CLumvexView& view = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        DrawOn(view, c.screen);
        EXPECT_EQ(view.m_nOptionCount, c.count);
        EXPECT_EQ(view.m_aOptionItems[0].rect.Width(), c.width);
        EXPECT_EQ(view.m_aOptionItems[0].strText, c.first);
        EXPECT_EQ(view.m_aOptionItems[c.count - 1].strText, c.last);
        // As many labels are drawn as are counted; entries beyond the count stay invisible.
        EXPECT_EQ(int(TextStrings().size()), c.count);
    }
    // The full-width number sign and the ASCII brackets as the handset writes them.
    DrawOn(view, SCREEN_FMRADIO);
    // The bytes are the UTF-8 form of the full-width sign. The bracket after them is no hex digit,
    // so it ends the last escape.
    EXPECT_EQ(view.m_aOptionItems[3].strText, "切换波段[\xEF\xBC\x83]");
    EXPECT_EQ(view.m_aOptionItems[5].strText, "静音[*]");
    // The two entries that act when clicked.
    DrawOn(view, SCREEN_IDLE);
    EXPECT_EQ(view.m_aOptionItems[2].strText, "创建信息");
    DrawOn(view, SCREEN_MAINMENU);
    EXPECT_EQ(view.m_aOptionItems[0].strText, "查看内存");
}

TEST_F(OptionMenu, CalculatorListFillsAllEight)
{
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_CALCULATOR);
    // The longest list uses the whole array: 406 - 8 * 24 = 214, and 72 + 130 = 202.
    EXPECT_EQ(Backgrounds(), (Rects{Rect{72, 214, 202, 406}}));
    EXPECT_EQ(view.m_aOptionItems[7].strText, "+/-");
    EXPECT_EQ(view.m_aOptionItems[7].rect, (Rect{72, 214, 202, 238}));
    EXPECT_EQ(TextStrings(),
              (std::vector<std::string>{"M+", "MS", "MR", "MC", "1/x", "%", "平方根", "+/-"}));
}

TEST_F(OptionMenu, AShorterListKeepsTheStaleLabelsBeyondItsCount)
{
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_CONTACTS);
    DrawOn(view, SCREEN_MYMEDIA);
    // The count is what marks the end of the list. Code that walks all eight entries would meet
    // labels of an earlier menu.
    EXPECT_EQ(view.m_nOptionCount, 1);
    EXPECT_EQ(view.m_aOptionItems[0].strText, "刷新");
    EXPECT_EQ(view.m_aOptionItems[0].rect, (Rect{72, 382, 192, 406}));
    EXPECT_EQ(view.m_aOptionItems[1].strText, "发送至");
    EXPECT_EQ(view.m_aOptionItems[7].strText, "呼叫");
    // The old label now sits in a rectangle of the new width, 72 + 120 = 192: rectangles are
    // recomputed for all eight entries, labels only for those in the new list.
    EXPECT_EQ(view.m_aOptionItems[7].rect, (Rect{72, 214, 192, 238}));
    EXPECT_EQ(TextStrings(), std::vector<std::string>{"刷新"});
    EXPECT_EQ(Backgrounds(), (Rects{Rect{72, 382, 192, 406}}));
}

TEST_F(OptionMenu, ScreensWithoutAListKeepTheLastOneAtTheDefaultWidth)
{
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_IDLE);
    // -3 and 15 stand for screen numbers that have no list either.
    for (const int screen : {int(SCREEN_TABS), int(SCREEN_CREATEMESSAGE), -3, 15}) {
        SCOPED_TRACE(screen);
        DrawOn(view, screen);
        EXPECT_EQ(view.m_nOptionCount, 4);
        EXPECT_EQ(view.m_aOptionItems[0].strText, "自定义主屏");
        // The right edge moves from 222 to 224: the idle list's labels remain, but its width of
        // 150 gives way to the default 152.
        EXPECT_EQ(view.m_aOptionItems[0].rect, (Rect{72, 382, 224, 406}));
        EXPECT_EQ(TextStrings().size(), 4u);
    }
    // Before any list was set, nothing is counted and no label drawn.
    CLumvexView fresh(host);
    DrawOn(fresh, SCREEN_TABS);
    EXPECT_EQ(fresh.m_nOptionCount, 0);
    EXPECT_TRUE(TextStrings().empty());
}

TEST_F(OptionMenu, AClosedMenuChangesNothing)
{
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_CALCULATOR);
    view.m_bOptionMenu = false;
    // With the idle screen set, a draw that ignored the closed flag would show up: the count would
    // drop from 8 to 4 and the width grow from 130 to 150.
    view.m_nScreen = SCREEN_IDLE;
    host.log.Clear();
    view.DrawOptionMenu();
    EXPECT_TRUE(host.log.ops.empty());
    EXPECT_EQ(view.m_nOptionCount, 8);
    EXPECT_EQ(view.m_aOptionItems[0].strText, "M+");
    EXPECT_EQ(view.m_aOptionItems[0].rect, (Rect{72, 382, 202, 406}));
}

TEST_F(OptionMenu, WithoutABackgroundTheLabelsAreStillDrawn)
{
    // Removes the picture SetUp wrote, before the view is created and can load it.
    std::remove("icons/optmenu_bg_std.png");
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_MESSAGES);
    EXPECT_TRUE(host.log.OfKind(Kind::Picture).empty());
    EXPECT_EQ(TextStrings(), (std::vector<std::string>{"设置", "重新列表"}));
}

TEST_F(OptionMenu, TheHighlightCarriesOverToTheNextMenu)
{
    Theme("optmenu_item_bg_h", 10, 10, Qt::blue);
    WriteFile("ini/common.ini", "[Font_OptmenuItemStd]\nSize=17\n[Font_OptmenuItemH]\nSize=19\nColor=0x0000FF\n");
    CLumvexView& view = Start();
    DrawOn(view, SCREEN_MAINMENU);
    // The pointer enters "管理" (pointer tracking copies the entry), then the menu closes.
    view.m_curOption = view.m_aOptionItems[1];
    view.m_bOptionMenu = false;

    DrawOn(view, SCREEN_FMRADIO);
    // Seven entries, 170 wide: 406 - 7 * 24 = 238 and 72 + 170 = 242.
    EXPECT_EQ(Backgrounds(), (Rects{Rect{72, 238, 242, 406}}));
    for (const DrawOp& label : host.log.OfKind(Kind::TextInRect))
        EXPECT_EQ(label.font.height, 17);

    host.log.Clear();
    view.DrawOptionHighlight();
    const auto pictures = host.log.OfKind(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].picture, "icons\\optmenu_item_bg_h.png");
    // Still the main menu's second entry, 152 wide, although the list now on screen is 170 wide.
    EXPECT_EQ(pictures[0].rect, (Rect{72, 358, 224, 382}));
    const auto labels = host.log.OfKind(Kind::TextInRect);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "管理");
    EXPECT_EQ(labels[0].rect, (Rect{87, 363, 224, 382}));
    EXPECT_EQ(labels[0].font.height, 19);
    // The ini file writes red first, 0x0000FF for blue, while a colour value holds blue in its
    // high byte.
    EXPECT_EQ(labels[0].colour, 0xFF0000u);
    EXPECT_TRUE(labels[0].transparent);
}

TEST_F(OptionMenu, NoHighlightBeforeThePointerEnteredAnEntry)
{
    // With the picture present, its absence from the log cannot be put down to a missing file.
    Theme("optmenu_item_bg_h", 10, 10, Qt::blue);
    CLumvexView& view = Start();
    view.DrawOptionHighlight();
    EXPECT_TRUE(host.log.OfKind(Kind::Picture).empty());
    // A label operation is allowed as long as its text is empty, so the loop checks the texts and
    // not their number.
    for (const DrawOp& op : host.log.OfKind(Kind::TextInRect))
        EXPECT_EQ(op.text, "");
}

} // namespace

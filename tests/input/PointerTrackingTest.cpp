/*
 * Moves the pointer over the view and checks the status text, the focused icon, the highlighted
 * option entry or list row, and the repaints each move requests. The shared pattern is that a
 * request is made when the pointer enters a different item; staying on the same one, or moving
 * between items, keeps the old highlight and requests nothing. Most tests write the rows by hand
 * and compare requests, while those with ReplayPhone paint first and use the layout that the paint
 * produced.
 */
#include "InputTestSupport.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

using Request = CountingHost::Request;
using Requests = std::vector<Request>;

struct PointerTracking : ::testing::Test {
    ScopedWorkDir dir;
    // The host must be declared before the view, because members are built in this order and the
    // view takes the host.
    CountingHost host{600, 800};
    CLumvexView view{host};

    // Three rows as a list screen lays them out, and a fourth beyond the count.
    void LayOutRows()
    {
        const char* captions[] = {"一", "二", "三", "四"};
        // Row i spans y 200 + 30 * i to 230 + 30 * i, so neighbours share an edge and the fourth
        // row, 290 to 320, has a valid rectangle although the count leaves it out.
        for (int i = 0; i < 4; ++i)
            view.m_aListRows[i] = KeyZone{captions[i], Rect{72, 200 + 30 * i, 312, 230 + 30 * i}, "row_icon"};
        view.m_nListCount = 3;
    }

    Requests Take()
    {
        // Returns the requests and empties the list, so each check sees only what happened since
        // the previous Take.
        Requests taken = host.requests;
        host.requests.clear();
        return taken;
    }
};

TEST_F(PointerTracking, TheReadOutFollowsThePointerOnEveryScreen)
{
    struct Case {
        int screen;
        bool bOptionMenu;
        int x;
        int y;
        const char* text;
    };
    // The coordinates are shown as they come: negative values and points beyond the 600 by 800
    // pane are neither clipped nor dropped.
    const Case cases[] = {
        {SCREEN_IDLE, false, 10, 20, "X = 10 Y = 20"},
        {SCREEN_MAINMENU, false, 190, 260, "X = 190 Y = 260"},
        {SCREEN_CALCULATOR, true, 0, 0, "X = 0 Y = 0"},
        {SCREEN_CONTACTS, false, -3, 1234, "X = -3 Y = 1234"},
        {SCREEN_CREATEMESSAGE, false, 700, 5, "X = 700 Y = 5"},
    };
    for (const Case& c : cases) {
        view.m_nScreen = c.screen;
        view.m_bOptionMenu = c.bOptionMenu;
        view.OnMouseMove(c.x, c.y);
        EXPECT_EQ(host.StatusText(), c.text);
    }
}

TEST_F(PointerTracking, TheIconFocusMovesWithOneRepaintOfTheOldCell)
{
    view.m_nScreen = SCREEN_MAINMENU;
    // The first focus answers before any other icon was visited.
    view.OnMouseMove(190, 260);
    EXPECT_EQ(Take(), Requests{});
    EXPECT_EQ(view.m_curMenuItem.strLabel, "通讯录");

    view.OnMouseMove(110, 185);
    // Only the cell that loses the focus is requested, with erasing. The new icon's frame is drawn
    // by the move itself.
    EXPECT_EQ(Take(), (Requests{{kInitialFocus, true}}));
    EXPECT_EQ(view.m_rcFocus, (Rect{89, 165, 138, 214}));
    EXPECT_EQ(view.m_curMenuItem.strStdImage, "office_tools_std");
    EXPECT_EQ(view.m_curMenuItem.strAniImage, "office_tools_ani");
    EXPECT_EQ(view.m_curMenuItem.strLabel, "工具");
    EXPECT_EQ(view.m_curMenuItem.rect, view.m_rcFocus);

    view.OnMouseMove(130, 200);
    // x 150 is past the icon's right edge at 138. Leaving an icon does not clear the focus, so the
    // label stays.
    view.OnMouseMove(150, 200);  // between two icons
    EXPECT_EQ(Take(), Requests{});
    EXPECT_EQ(view.m_curMenuItem.strLabel, "工具");

    // The rectangle requested now is the one stored by the earlier move to (110, 185), not the
    // initial one.
    view.OnMouseMove(270, 335);
    EXPECT_EQ(Take(), (Requests{{Rect{89, 165, 138, 214}, true}}));
    EXPECT_EQ(view.m_curMenuItem.strLabel, "计算器");
}

TEST(PointerTrackingFrame, EveryMoveOverAnIconDrawsItsFrame)
{
    ScopedWorkDir dir;
    WriteInputFixture();
    RecordingHost host;
    CLumvexView view(host);
    view.m_nScreen = SCREEN_MAINMENU;
    struct Case {
        int x;
        int y;
        std::vector<Rect> tops;  // the frame's top edge, 49 long from the cell's corner
    };
    // The first two moves stay on the same icon and still draw the frame each time, although such
    // moves request no repaint. The fixture has a picture for the top edge only, so one drawn
    // frame gives one rectangle: 168 + 49 = 217 wide and 3 high.
    const Case cases[] = {
        {190, 260, {{168, 240, 217, 243}}},
        {191, 261, {{168, 240, 217, 243}}},
        {110, 185, {{89, 165, 138, 168}}},
        {150, 185, {}},  // between icons
    };
    for (const Case& c : cases) {
        host.log.Clear();
        view.OnMouseMove(c.x, c.y);
        std::vector<Rect> tops;
        for (const DrawOp& op : host.log.OfKind(DrawOp::Kind::Picture))
            tops.push_back(op.rect);
        EXPECT_EQ(tops, c.tops) << c.x << ", " << c.y;
    }
}

TEST_F(PointerTracking, AnOpenMenuHighlightsTheEntryUnderThePointer)
{
    WriteInputFixture();
    ReplayPhone phone;
    phone.Start(SCREEN_IDLE, true);
    CLumvexView& idle = phone.View();
    // This rectangle exists because Start painted the open menu; the moves below rely on that
    // layout.
    ASSERT_EQ(idle.m_aOptionItems[0].rect, (Rect{72, 382, 222, 406}));

    ASSERT_TRUE(phone.Play("move 100 394"));
    EXPECT_EQ(idle.m_curOption.strText, "自定义主屏");
    EXPECT_EQ(idle.m_curOption.rect, (Rect{72, 382, 222, 406}));
    // The request names the icon focus; any repaint redraws the display.
    EXPECT_EQ(phone.Host().requests, (Requests{{kInitialFocus, true}}));
    EXPECT_EQ(phone.Host().nPaints, 1);

    // Both points are still in entry 0, the second just inside its top left corner (73 > 72, 383 >
    // 382), so the highlight does not change and no paint follows.
    ASSERT_TRUE(phone.Play("move 200 390\nmove 73 383"));
    EXPECT_EQ(phone.Host().nPaints, 1);

    // Entries are 24 high and stack upwards, so entry 2 spans 334 to 358 and y 346 is its middle.
    ASSERT_TRUE(phone.Play("move 100 346"));
    EXPECT_EQ(idle.m_curOption.strText, "创建信息");
    EXPECT_EQ(phone.Host().nPaints, 2);
    // Entries past the menu's count are laid out but not part of it.
    ASSERT_TRUE(phone.Play("move 100 250"));
    EXPECT_EQ(idle.m_curOption.strText, "创建信息");
    EXPECT_EQ(phone.Host().nPaints, 2);
}

TEST_F(PointerTracking, AnOpenMenuKeepsTheIconsStill)
{
    view.m_nScreen = SCREEN_MAINMENU;
    view.m_bOptionMenu = true;
    // With the menu closed this same move would shift the focus to another icon.
    view.OnMouseMove(110, 185);
    EXPECT_EQ(Take(), Requests{});
    EXPECT_EQ(view.m_rcFocus, kInitialFocus);
    EXPECT_EQ(view.m_curMenuItem.strLabel, "通讯录");
}

TEST_F(PointerTracking, TheFirstHoverOverARowRepaintsTheNewRow)
{
    view.m_nScreen = SCREEN_CONTACTS;
    LayOutRows();
    // The requests below depend on this: the first one is the old highlight's rectangle, which
    // must still be empty.
    ASSERT_TRUE(view.m_curListRow.rect.IsEmpty());

    view.OnMouseMove(100, 245);
    // The old highlight is empty at first, so the new row's own rectangle is what gets it painted.
    EXPECT_EQ(Take(), (Requests{{Rect{}, true}, {Rect{72, 230, 312, 260}, true}}));
    EXPECT_EQ(view.m_curListRow.strText, "二");
    EXPECT_EQ(view.m_curListRow.strImage, "row_icon");

    view.OnMouseMove(200, 250);
    view.OnMouseMove(200, 260);  // on the border of two rows: in neither
    EXPECT_EQ(Take(), Requests{});
    EXPECT_EQ(view.m_curListRow.strText, "二");

    view.OnMouseMove(200, 275);
    // A change of row sends two requests, the old rectangle to remove the highlight and then the
    // new one to show it.
    EXPECT_EQ(Take(), (Requests{{Rect{72, 230, 312, 260}, true}, {Rect{72, 260, 312, 290}, true}}));
    EXPECT_EQ(view.m_curListRow.strText, "三");

    // A row past the count is not part of the list.
    view.OnMouseMove(200, 300);
    EXPECT_EQ(Take(), Requests{});
    EXPECT_EQ(view.m_curListRow.strText, "三");
}

TEST_F(PointerTracking, TheFirstHoverIsPainted)
{
    OffscreenHost pane(600, 800);
    int nPaints = 0;
    // The handler only counts, so the test needs no pictures and looks solely at whether the hover
    // leaves a paint pending.
    pane.SetPaintHandler([&](Surface&) { ++nPaints; });
    CLumvexView list(pane);
    list.m_nScreen = SCREEN_MESSAGES;
    list.m_aListRows[0] = KeyZone{"收件箱", Rect{72, 200, 312, 230}, ""};
    list.m_nListCount = 1;

    list.OnMouseMove(100, 210);
    EXPECT_TRUE(pane.PaintPending());
    EXPECT_EQ(nPaints, 1);
}

TEST(PointerTrackingPaint, TheFirstHoverOverALaidOutListIsPainted)
{
    ScopedWorkDir dir;
    WriteInputFixture();
    ReplayPhone phone;
    phone.Start(SCREEN_CONTACTS);
    ASSERT_EQ(phone.View().m_aListRows[0].rect, (Rect{72, 159, 312, 226}));
    // Checked before the move, so that the colour found afterwards can only come from the hover.
    ASSERT_NE(phone.Host().PixelAt(305, 200), ColourOf(fixture::kRowFocus));
    ASSERT_TRUE(phone.Play("move 100 200"));
    EXPECT_EQ(phone.Host().nPaints, 1);
    EXPECT_EQ(phone.Host().PixelAt(305, 200), ColourOf(fixture::kRowFocus));
}

TEST_F(PointerTracking, ThumbnailsAreHoveredAfterTheViewSwitches)
{
    view.m_nScreen = SCREEN_FILEMANAGER;
    LayOutRows();
    view.OnMouseMove(100, 215);
    ASSERT_EQ(view.m_curListRow.strText, "一");
    // Discards the requests of the first hover; what follows is about the switch alone.
    Take();

    // The thumbnail grid lays the same entries out as cells.
    view.m_bThumbnailView = true;
    view.m_aListRows[0].rect = Rect{72, 200, 147, 291};
    view.m_aListRows[1].rect = Rect{149, 200, 224, 291};
    view.OnMouseMove(180, 250);
    // The old request still has the wide list rectangle although row 0 has become a cell: the
    // highlight holds its own copy, so the area it was painted in gets repainted.
    EXPECT_EQ(Take(), (Requests{{Rect{72, 200, 312, 230}, true}, {Rect{149, 200, 224, 291}, true}}));
    EXPECT_EQ(view.m_curListRow.rect, (Rect{149, 200, 224, 291}));
    EXPECT_EQ(view.m_curListRow.strText, "二");
}

TEST_F(PointerTracking, ScreensWithoutItemsOnlyShowTheReadOut)
{
    LayOutRows();
    // The casts give the list a single element type; enumerators and plain numbers mixed would not
    // compile here.
    for (int screen : {int(SCREEN_IDLE), int(SCREEN_FMRADIO), int(SCREEN_MUSICPLAYER), int(SCREEN_CALCULATOR), int(SCREEN_TABS),
                       int(SCREEN_CREATEMESSAGE), -1, 15}) {
        view.m_nScreen = screen;
        view.OnMouseMove(190, 260);  // over a row and over the focused icon
        view.OnMouseMove(110, 185);  // over another icon
        EXPECT_EQ(Take(), Requests{}) << screen;
        EXPECT_EQ(view.m_rcFocus, kInitialFocus);
        EXPECT_TRUE(view.m_curListRow.rect.IsEmpty());
        EXPECT_EQ(host.StatusText(), "X = 110 Y = 185");
    }
}

TEST_F(PointerTracking, EveryListScreenFollowsItsRows)
{
    for (int screen : {SCREEN_MULTIMEDIA, SCREEN_MYMEDIA, SCREEN_MESSAGES, SCREEN_POPUP, SCREEN_FILEMANAGER,
                       SCREEN_MEMORYCARD, SCREEN_PROFILES, SCREEN_CONTACTS}) {
        // Without this reset the text found on the previous screen would still be there, and a
        // screen that ignores its rows would pass.
        view.m_curListRow = KeyZone{};
        view.m_nScreen = screen;
        LayOutRows();
        view.OnMouseMove(100, 215);
        EXPECT_EQ(view.m_curListRow.strText, "一") << screen;
    }
}

} // namespace

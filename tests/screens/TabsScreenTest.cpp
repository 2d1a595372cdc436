/*
 * Checks the tabs screen: one selected tab, three resting tabs and an icon on each, drawn between
 * the header and the status indicators. The tests write theme pictures with chosen widths, paint,
 * and compare the recorded rectangles, since the resting tab's width sets the spacing of the whole
 * row. They also check that painting this screen closes the option menu. The last test reads the
 * back buffer to see which tab covers which.
 */
#include "ScreenFixture.h"

#include <QColor>

namespace {

// Listed from left to right, so index k is also the number of the tab the icon belongs to.
constexpr const char* kIcons[4] = {"gen_details_tab", "ctact_mobile_tab", "ctact_sim_tab", "fm_memory_card_tab"};

struct Tabs : ScreenFixture {
    // A width of 0 leaves the picture out.
    void WriteTheme(int nSelectedWidth = 60, int nRestingWidth = 60)
    {
        WritePicture("icons/fdbsl01_bg.png", 240, 320, Qt::white);
        WritePicture("icons/header_bg_std.png", 240, 37, Qt::lightGray);
        WritePicture("icons/navtab_tabarea_bg_std.png", 240, 30, Qt::gray);
        if (nSelectedWidth > 0)
            WritePicture("icons/navtab_tab_sel.png", nSelectedWidth, 30, Qt::blue);
        if (nRestingWidth > 0)
            WritePicture("icons/navtab_tab_std.png", nRestingWidth, 30, Qt::darkBlue);
        for (const char* icon : kIcons)
            WritePicture(std::string("icons/") + icon + ".png", 40, 24, Qt::yellow);
    }

    std::vector<Rect> TabRects(const char* id) const
    {
        std::vector<Rect> rects;
        for (const DrawOp& op : Pictures(id))
            rects.push_back(op.rect);
        return rects;
    }
};

TEST_F(Tabs, PicturesInPlaceAndInOrder)
{
    WriteTheme();
    WritePicture("icons/signal_3_hed1.png", 30, 20, Qt::green);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::black);
    Paint(SCREEN_TABS);
    // Tabs follow each other every 60 pixels from x = 72, and each icon sits 10 pixels right of
    // and 3 below its tab's corner. No left soft key picture is written, so the right one starts
    // at the display's left edge, 72, instead of after it at 192.
    EXPECT_EQ(PictureOrder(), (std::vector<std::string>{
                                  Placed("icons\\fdbsl01_bg.png", {72, 122, 312, 442}),
                                  Placed("icons\\header_bg_std.png", {72, 122, 312, 159}),
                                  Placed("icons\\navtab_tabarea_bg_std.png", {72, 159, 312, 189}),
                                  Placed("icons\\navtab_tab_sel.png", {72, 159, 132, 189}),
                                  Placed("icons\\navtab_tab_std.png", {132, 159, 192, 189}),
                                  Placed("icons\\navtab_tab_std.png", {192, 159, 252, 189}),
                                  Placed("icons\\navtab_tab_std.png", {252, 159, 312, 189}),
                                  Placed("icons\\gen_details_tab.png", {82, 162, 122, 186}),
                                  Placed("icons\\ctact_mobile_tab.png", {142, 162, 182, 186}),
                                  Placed("icons\\ctact_sim_tab.png", {202, 162, 242, 186}),
                                  Placed("icons\\fm_memory_card_tab.png", {262, 162, 302, 186}),
                                  Placed("icons\\signal_3_hed1.png", {72, 122, 102, 142}),
                                  Placed("icons\\softkey_rgt_bg_std.png", {72, 406, 192, 442}),
                              }));
}

TEST_F(Tabs, TheRestingTabsWidthSpacesTabsAndIcons)
{
    struct Case {
        const char* name;
        int selectedWidth;
        int restingWidth;
        Rect selected;
        std::vector<Rect> resting;
        int iconLefts[4];
    };
    // Tab k starts at 72 + k * resting width and its icon 10 pixels further, whatever the selected
    // tab's width. With 70, the icons start at 82, 152, 222 and 292, and the last tab ends at 352,
    // 40 pixels past the display. With no resting picture the step is 0, so the four icons lie on
    // top of each other at 82.
    const Case cases[] = {
        // Tab 1, drawn after the selected tab, covers its last 10 pixels.
        {"wide selected tab", 70, 60, {72, 159, 142, 189},
         {{132, 159, 192, 189}, {192, 159, 252, 189}, {252, 159, 312, 189}}, {82, 142, 202, 262}},
        // The last tab is drawn past the display's right edge all the same.
        {"wide tabs", 70, 70, {72, 159, 142, 189},
         {{142, 159, 212, 189}, {212, 159, 282, 189}, {282, 159, 352, 189}}, {82, 152, 222, 292}},
        {"no resting tab picture", 60, 0, {72, 159, 132, 189}, {}, {82, 82, 82, 82}},
        {"no selected tab picture", 0, 60, {}, {{132, 159, 192, 189}, {192, 159, 252, 189}, {252, 159, 312, 189}},
         {82, 142, 202, 262}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case makes sure that a picture this case leaves out is really absent.
        ScopedWorkDir caseDir;
        WriteTheme(c.selectedWidth, c.restingWidth);
        // Paint() builds a view only when there is none, so the old one has to go before this
        // case's pictures can be loaded.
        view.reset();
        Paint(SCREEN_TABS);
        const std::vector<Rect> selected = TabRects("navtab_tab_sel");
        // An empty rectangle in the table stands for "not drawn", so it turns into an empty list
        // and not into a list holding one empty rectangle.
        EXPECT_EQ(selected, c.selected.IsEmpty() ? std::vector<Rect>{} : std::vector<Rect>{c.selected});
        EXPECT_EQ(TabRects("navtab_tab_std"), c.resting);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Only(kIcons[k]).rect, (Rect{c.iconLefts[k], 162, c.iconLefts[k] + 40, 186})) << kIcons[k];
    }
}

TEST_F(Tabs, TheOptionMenuIsClosedWheneverTheScreenIsDrawn)
{
    WriteTheme();
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::black);
    WritePicture("icons/optmenu_item_bg_h.png", 10, 10, Qt::red);
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::black);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::black);
    // The menu is requested, an option is current and the pictures for both exist, so nothing but
    // the screen itself can keep them from being drawn.
    Start().m_curOption = KeyZone{"管理", Rect{72, 358, 224, 382}, ""};
    Paint(SCREEN_TABS, true);
    // The paint changes the view's own flag, so the menu also stays closed for later paints until
    // something opens it again.
    EXPECT_FALSE(view->m_bOptionMenu);
    EXPECT_TRUE(Pictures("optmenu_bg_std").empty());
    EXPECT_TRUE(Pictures("optmenu_item_bg_h").empty()) << "no highlight either";
    EXPECT_EQ(view->m_nOptionCount, 0);
    // No left label on this screen; the right one is "返回", not the menu's "关闭".
    std::vector<std::string> texts;
    for (const DrawOp& op : Texts())
        texts.push_back(op.text);
    EXPECT_EQ(texts, std::vector<std::string>{"返回"});
}

TEST_F(Tabs, BackBufferShowsTheTabRow)
{
    // The selected tab covers 72 to 142 and tab 1 starts at 132, so they overlap by 10 pixels: x =
    // 131 is the last column that still shows the selected tab, and 137 lies in the overlap.
    WriteTheme(70, 60);
    PaintedPane pane(SCREEN_TABS, true);
    EXPECT_EQ(pane.At(76, 170), ColourOf(Qt::blue));
    EXPECT_EQ(pane.At(131, 170), ColourOf(Qt::blue));
    EXPECT_EQ(pane.At(137, 170), ColourOf(Qt::darkBlue)) << "tab 1 lies over the selected tab's end";
    EXPECT_EQ(pane.At(100, 170), ColourOf(Qt::yellow));
    // The point is right of the last icon, which ends at 302, and on the tab's bottom pixel row,
    // because the rectangle's bottom of 189 is exclusive.
    EXPECT_EQ(pane.At(306, 188), ColourOf(Qt::darkBlue));
    EXPECT_EQ(pane.At(200, 150), ColourOf(Qt::lightGray));
    EXPECT_EQ(pane.At(200, 300), ColourOf(Qt::white));
}

} // namespace

/*
 * Draws the view's status bar and soft key bar on a recording host and checks the logged
 * operations instead of pixels: which pictures were drawn and where, and the text, place and font
 * of the labels. Each test gets its own working folder, where it writes the icons and ini files it
 * needs before the view is built. A picture that is absent is simply not drawn, and its size
 * counts in the layout of the bars. The log keeps growing, so tests that draw repeatedly clear it
 * in between.
 */
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = DrawOp::Kind;

struct Bars : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;

    // Gives the places in drawing order; an empty result means the picture was not drawn. Sources
    // are compared as text, so they need the backslash the view uses, although the tests write the
    // files with a slash.
    std::vector<Rect> PictureRects(const std::string& source) const
    {
        std::vector<Rect> rects;
        for (const DrawOp& op : host.log.OfKind(Kind::Picture)) {
            if (op.picture == source)
                rects.push_back(op.rect);
        }
        return rects;
    }

    // Filters the log anew on each call, so the result reflects what has been drawn since the last
    // Clear.
    std::vector<DrawOp> Labels() const { return host.log.OfKind(Kind::TextInRect); }
};

TEST_F(Bars, StatusPicturesByScreen)
{
    struct Case {
        int screen;
        const char* signal;
        const char* battery;
    };
    const Case cases[] = {
        {SCREEN_IDLE, "signal_5_idle1", "batt_level_0_idle10"},
        {SCREEN_MAINMENU, "signal_5_hed1", "batt_level_0_hed2"},
        {SCREEN_CALCULATOR, "signal_5_hed1", "batt_level_0_hed2"},
        {SCREEN_CREATEMESSAGE, "signal_5_hed1", "batt_level_0_hed2"},
    };
    CLumvexView view(host);
    std::vector<std::string> lookups;
    // This test writes no pictures, so it watches the ids that are looked up rather than what is
    // drawn.
    view.SetLookupObserver([&](const std::string& id, const std::string&) { lookups.push_back(id); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        lookups.clear();
        view.m_nScreen = c.screen;
        // The two levels go into the ids, 5 into signal_5 and 0 into batt_level_0, while the
        // screen decides the ending.
        view.DrawStatusBar(5, 0);
        EXPECT_EQ(lookups, (std::vector<std::string>{c.signal, c.battery}));
    }
}

TEST_F(Bars, SignalAtTheCornerBatteryInsideTheRightEdge)
{
    WritePicture("icons/signal_3_hed1.png", 30, 20, Qt::green);
    WritePicture("icons/batt_level_3_hed2.png", 25, 18, Qt::green);
    CLumvexView view(host);
    view.m_nScreen = SCREEN_MAINMENU;
    view.DrawStatusBar(view.m_nSignalLevel, view.m_nBatteryLevel);
    // The signal's top-left corner is fixed at (72, 122), so a 30 x 20 picture ends at (102, 142).
    // The battery is placed from its right edge, 307, and so starts at 307 - 25 = 282.
    EXPECT_EQ(PictureRects("icons\\signal_3_hed1.png"), (std::vector<Rect>{Rect{72, 122, 102, 142}}));
    EXPECT_EQ(PictureRects("icons\\batt_level_3_hed2.png"), (std::vector<Rect>{Rect{282, 122, 307, 140}}));

    // Without the battery picture only the signal is drawn.
    std::remove("icons/batt_level_3_hed2.png");
    // Without this the two pictures of the first draw would be counted as well.
    host.log.Clear();
    view.DrawStatusBar(3, 3);
    EXPECT_EQ(host.log.OfKind(Kind::Picture).size(), 1u);
}

TEST_F(Bars, SoftKeysForEqualAndUnequalHeights)
{
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::blue);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::blue);
    struct Case {
        const char* ini;
        Rect left;
        Rect right;
        Rect leftLabel;
        Rect rightLabel;
    };
    const Case cases[] = {
        {"", {72, 406, 192, 442}, {192, 406, 312, 442}, {72, 413, 192, 442}, {192, 413, 312, 442}},
        {"[ZSoftKey_Left]\nPadding_Top=6\nPadding_Bottom=6\n[ZSoftKey_Right]\nPadding_Top=3\nPadding_Bottom=4\n",
         {72, 402, 192, 442}, {192, 412, 312, 442}, {72, 409, 192, 442}, {192, 419, 312, 442}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteFile("ini/common.ini", c.ini);
        // A new view for each case, built after its ini file is written; the Clear drops anything
        // logged up to then.
        CLumvexView view(host);
        host.log.Clear();
        view.DrawSoftKeyBar(0);
        EXPECT_EQ(PictureRects("icons\\softkey_lft_bg_std.png"), std::vector<Rect>{c.left});
        EXPECT_EQ(PictureRects("icons\\softkey_rgt_bg_std.png"), std::vector<Rect>{c.right});
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].rect, c.leftLabel);
        EXPECT_EQ(labels[1].rect, c.rightLabel);
        for (const DrawOp& label : labels) {
            EXPECT_EQ(label.format, TextFormatCentre);
            EXPECT_EQ(label.font.height, 22);
            EXPECT_TRUE(label.transparent);
        }
    }
}

TEST_F(Bars, OneBackgroundGivesBothLabelsItsWidth)
{
    WritePicture("icons/softkey_lft_bg_std.png", 100, 10, Qt::blue);
    WritePicture("icons/softkey_rgt_bg_std.png", 110, 10, Qt::blue);
    struct Case {
        int part;
        std::vector<Rect> left;
        std::vector<Rect> right;
        int labelWidth;
    };
    // Part 1 draws the left background, 2 the right, 0 both and other values none. After the left
    // one the right starts at 72 + 100 = 172; alone it starts at 72 + 110 = 182. With both drawn,
    // the labels take the right one's width, 110.
    const Case cases[] = {
        {1, {{72, 406, 172, 442}}, {}, 100},
        {2, {}, {{182, 406, 292, 442}}, 110},
        {0, {{72, 406, 172, 442}}, {{172, 406, 282, 442}}, 110},
        {3, {}, {}, 0},
        {-1, {}, {}, 0},
    };
    // One view serves all cases, so the width 0 for part 3 also shows that the 110 of the call
    // before is not carried over.
    CLumvexView view(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        host.log.Clear();
        view.DrawSoftKeyBar(c.part);
        EXPECT_EQ(PictureRects("icons\\softkey_lft_bg_std.png"), c.left);
        EXPECT_EQ(PictureRects("icons\\softkey_rgt_bg_std.png"), c.right);
        const auto labels = Labels();
        ASSERT_EQ(labels.size(), 2u);
        // The labels start at 72 and 192 whatever is drawn; only their width follows the
        // background. They are logged even with width 0.
        EXPECT_EQ(labels[0].rect, (Rect{72, 413, 72 + c.labelWidth, 442}));
        EXPECT_EQ(labels[1].rect, (Rect{192, 413, 192 + c.labelWidth, 442}));
    }
}

TEST_F(Bars, WithoutTheRightBackgroundTheLabelsHaveNoWidth)
{
    // With part 0 the labels' width comes from the right background, so the left one's 100 does
    // not help when the right is absent.
    WritePicture("icons/softkey_lft_bg_std.png", 100, 10, Qt::blue);
    CLumvexView view(host);
    view.DrawSoftKeyBar(0);
    for (const DrawOp& label : Labels())
        EXPECT_EQ(label.rect.Width(), 0);
}

TEST_F(Bars, LabelsFollowTheScreenAndTheOptionMenu)
{
    struct Case {
        int screen;
        bool optionMenu;
        std::vector<std::string> labels;
    };
    // An open option menu gives the same pair on each screen tried here. With it closed the screen
    // decides, and the unknown number 99 gets the same pair as the main menu.
    const Case cases[] = {
        {SCREEN_IDLE, false, {"选项", "菜单"}},
        {SCREEN_IDLE, true, {"选择", "关闭"}},
        {SCREEN_MAINMENU, false, {"选项", "返回"}},
        {SCREEN_CALCULATOR, true, {"选择", "关闭"}},
        {SCREEN_TABS, false, {"返回"}},
        {SCREEN_TABS, true, {"选择", "关闭"}},
        {SCREEN_CREATEMESSAGE, false, {"选择", "关闭"}},
        {SCREEN_CONTACTS, false, {"选项", "返回"}},
        {99, false, {"选项", "返回"}},
    };
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::blue);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::blue);
    CLumvexView view(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << (c.optionMenu ? " open" : " closed"));
        host.log.Clear();
        view.m_nScreen = c.screen;
        view.m_bOptionMenu = c.optionMenu;
        view.DrawSoftKeyBar(0);
        std::vector<std::string> texts;
        for (const DrawOp& label : Labels())
            texts.push_back(label.text);
        EXPECT_EQ(texts, c.labels);
    }
    // The tabs screen's one label is the right one.
    host.log.Clear();
    view.m_nScreen = SCREEN_TABS;
    view.m_bOptionMenu = false;
    view.DrawSoftKeyBar(0);
    ASSERT_EQ(Labels().size(), 1u);
    EXPECT_EQ(Labels()[0].rect.left, 192);
}

TEST_F(Bars, LabelsTakeTheSoftKeyFont)
{
    WriteFile("ini/common.ini", "[Font_SoftkeyStd]\nStyle=1\nSize=18\nColor=0xFF0000\n");
    CLumvexView view(host);
    view.DrawSoftKeyBar(0);
    ASSERT_EQ(Labels().size(), 2u);
    EXPECT_EQ(Labels()[0].font, (FontSpec{18, 900, false, false, false, 32, "Arial"}));
    // The ini colour has red in its high byte, while a Colour has it in the low byte, so 0xFF0000
    // becomes 0x0000FF.
    EXPECT_EQ(Labels()[0].colour, 0x0000FFu);
}

} // namespace

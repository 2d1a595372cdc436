/*
 * Checks the positions and sizes the view works out in its constructor, for the menu grid, the
 * focus, the bars and the calculator keys. Each test writes the theme files it needs first and
 * constructs the view afterwards, because the layout is read straight from the new object without
 * any draw call. The grid starts from a screen 240 wide at left 72. Its columns depend on the cell
 * size, the left padding and the scrollbar thumb, and what is left over becomes the gap on both
 * sides of each cell.
 */
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The folder is declared before the host and the view is local to each test, so theme files stay
// in place for as long as the view exists.
struct ViewFixture : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;
};

using Layout = ViewFixture;

// No theme file is written, so every value here is a built-in default. The grid follows from 240 -
// 2 = 238 usable pixels and 3 columns of 49: the gap is (238 - 147) / 6 = 15, the first cell
// starts at 72 + 15 + 2 = 89 and the next one 49 + 2 * 15 = 79 further on.
TEST_F(Layout, DefaultsWithoutAnyThemeFile)
{
    CLumvexView view(host);
    EXPECT_EQ(view.m_nScreen, SCREEN_IDLE);
    EXPECT_EQ(view.m_nScreenLeft, 72);
    EXPECT_EQ(view.m_nScreenTop, 122);
    EXPECT_EQ(view.m_nSignalLevel, 3);
    EXPECT_EQ(view.m_nBatteryLevel, 3);
    EXPECT_FALSE(view.m_bOptionMenu);
    EXPECT_FALSE(view.m_bThumbnailView);
    EXPECT_EQ(view.m_nListCount, 0);
    EXPECT_EQ(view.m_nOptionCount, 0);
    EXPECT_EQ(view.m_nHeaderHeight, 37);
    EXPECT_EQ(view.m_nLeftSoftKeyHeight, 36);
    EXPECT_EQ(view.m_nRightSoftKeyHeight, 36);
    EXPECT_EQ(view.m_strIconPath, "icons\\");
    EXPECT_EQ(view.m_strIniPath, "ini\\");
    EXPECT_EQ(view.m_strWallpaper, "cfg\\e2.jpg");
    EXPECT_EQ(view.m_strCommonIni, "ini\\common.ini");
    EXPECT_EQ(view.m_strMainMenuIni, "ini\\mainmenu.ini");
    EXPECT_EQ(view.m_curListRow.rect, Rect{});
    EXPECT_EQ(view.m_curOption.strText, "");

    // The last three entries do not continue the rows. They stand one below another at 489, which
    // is 400 right of the first column and past the screen's right side at 312.
    const Rect expected[12] = {
        {89, 165, 138, 214},  {168, 165, 217, 214}, {247, 165, 296, 214}, {89, 240, 138, 289},
        {168, 240, 217, 289}, {247, 240, 296, 289}, {89, 315, 138, 364},  {168, 315, 217, 364},
        {247, 315, 296, 364}, {489, 390, 538, 439}, {489, 465, 538, 514}, {489, 540, 538, 589},
    };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(view.m_aMenuItems[i].rect, expected[i]) << "entry " << i;
    EXPECT_EQ(view.m_aMenuItems[0].strLabel, "工具");
    EXPECT_EQ(view.m_aMenuItems[11].strStdImage, "recnt_call_std");
    EXPECT_EQ(view.m_aMenuItems[11].strAniImage, "recnt_call_std");
    // The focus starts on entry 4, the middle of the first nine, and the current item carries the
    // same rectangle.
    EXPECT_EQ(view.m_rcFocus, (Rect{168, 240, 217, 289}));
    EXPECT_EQ(view.m_curMenuItem.strLabel, "通讯录");
    EXPECT_EQ(view.m_curMenuItem.strAniImage, "ctact_ani");
    EXPECT_EQ(view.m_curMenuItem.rect, view.m_rcFocus);

    // No keypad picture: every key is empty at its place.
    EXPECT_EQ(view.m_aCalcKeys[0].rect, (Rect{172, 275, 172, 275}));
    // With keys of size 0 only the spacing shows: 172 + 0 + 5 = 177 across and 275 + 0 + 9 = 284
    // down.
    EXPECT_EQ(view.m_aCalcKeys[1].rect, (Rect{177, 275, 177, 275}));
    EXPECT_EQ(view.m_aCalcKeys[3].rect, (Rect{172, 284, 172, 284}));
}

// The thumb's width comes off the usable width: 240 - 8 - 2 = 230, so the gap is (230 - 147) / 6 =
// 13. The first cell moves to 72 + 13 + 2 = 87 and the column step shrinks to 49 + 2 * 13 = 75.
// Rows keep their tops.
TEST_F(Layout, AnEightPixelThumbNarrowsTheGap)
{
    WritePicture("icons/scrollbar_field_thumb_center_std.png", 8, 30, Qt::gray);
    CLumvexView view(host);
    EXPECT_EQ(view.m_aMenuItems[0].rect, (Rect{87, 165, 136, 214}));
    EXPECT_EQ(view.m_aMenuItems[1].rect, (Rect{162, 165, 211, 214}));
    EXPECT_EQ(view.m_aMenuItems[4].rect, (Rect{162, 240, 211, 289}));
    EXPECT_EQ(view.m_rcFocus, (Rect{162, 240, 211, 289}));
}

// The count is not simply the width divided by the size: three cells of 75 would fit side by side,
// yet one column is expected. It does not fall below one either, even for 200.
TEST_F(Layout, ColumnCountFollowsTheCellSize)
{
    struct Case {
        int cellSize;
        int columns;
    };
    for (const Case c : {Case{50, 2}, Case{75, 1}, Case{200, 1}, Case{16, 9}, Case{49, 3}}) {
        SCOPED_TRACE(c.cellSize);
        WriteFile("ini/mainmenu.ini", "[ZImageContainer_1]\nBg_Size_Std=" + std::to_string(c.cellSize) + "\n");
        CLumvexView view(host);
        int firstRow = 1;
        // Entries in the first row share their top, so the first entry with a different top gives
        // the number of columns. The bound of 12 keeps the scan inside the array.
        while (firstRow < 12 && view.m_aMenuItems[firstRow].rect.top == view.m_aMenuItems[0].rect.top)
            ++firstRow;
        EXPECT_EQ(firstRow, c.columns);
        EXPECT_EQ(view.m_aMenuItems[0].rect.Width(), c.cellSize);
    }
}

// The gap is not raised to zero when the cell is wider than the space left for it, so the cell
// starts 25 pixels before its padded position, at 197.
TEST_F(Layout, NegativeGapStaysNegative)
{
    WriteFile("ini/mainmenu.ini", "[ZImageContainer_1]\nBg_Size_Std=140\n[ZIconView_1]\nPadding_Left=150\n");
    CLumvexView view(host);
    // A = 240 - 0 - 150 = 90, n = 1, g = (90 - 140) / 2 = -25.
    EXPECT_EQ(view.m_aMenuItems[0].rect.left, 72 - 25 + 150);
}

TEST_F(Layout, PaddingValuesMoveTheGrid)
{
    WriteFile("ini/mainmenu.ini",
              "[ZIconView_1]\nPadding_Left=0\nPadding_Top=0\n[ZIconViewItem_1]\nSpacing_V1=0\n");
    WriteFile("ini/common.ini", "[ZHeader_1]\nPadding_Top=0\nPadding_Bottom=0\n[ZSoftKey_Right]\nPadding_Top=0\n"
                                "Padding_Bottom=0\n[ZSoftKey_Left]\nPadding_Top=2\nPadding_Bottom=3\n");
    CLumvexView view(host);
    EXPECT_EQ(view.m_nHeaderHeight, 27);
    EXPECT_EQ(view.m_nRightSoftKeyHeight, 16);
    EXPECT_EQ(view.m_nLeftSoftKeyHeight, 26);
    // A = 240, n = 3, g = (240 - 147) / 6 = 15; top = 122 + 27 + 0 + 2; row step 9.
    EXPECT_EQ(view.m_aMenuItems[0].rect, (Rect{87, 151, 136, 200}));
    // The gap of 9 counts above and below a cell, so the second row starts at 151 + 49 + 2 * 9 =
    // 218.
    EXPECT_EQ(view.m_aMenuItems[3].rect, (Rect{87, 218, 136, 267}));
}

// One picture sets the size of all twelve keys. At 40 by 20 the columns are 40 + 5 = 45 apart and
// the rows 20 + 9 = 29. The other keys get their image names although those pictures do not exist.
TEST_F(Layout, KeypadFromTheClearKeyPicture)
{
    WritePicture("icons/calculator_keypad_c_p.png", 40, 20, Qt::gray);
    CLumvexView view(host);
    const Rect expected[12] = {
        {172, 275, 212, 295}, {217, 275, 257, 295}, {262, 275, 302, 295}, {172, 304, 212, 324},
        {217, 304, 257, 324}, {262, 304, 302, 324}, {172, 333, 212, 353}, {217, 333, 257, 353},
        {262, 333, 302, 353}, {172, 362, 212, 382}, {217, 362, 257, 382}, {262, 362, 302, 382},
    };
    // Listed by position, so the bottom row holds "c", "0" and "dec" at indexes 9 to 11.
    const char* const images[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "c", "0", "dec"};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(view.m_aCalcKeys[i].rect, expected[i]) << "key " << i;
        EXPECT_EQ(view.m_aCalcKeys[i].strImage, std::string("calculator_keypad_") + images[i] + "_p");
        EXPECT_EQ(view.m_aCalcKeys[i].strText, "");
    }
}

} // namespace

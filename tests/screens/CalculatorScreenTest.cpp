/*
 * Paints the calculator screen from small generated theme pictures and checks where they land, in
 * what order they are drawn, and what the finished pixels show. Each test writes its theme first
 * and paints afterwards, because the sizes of the pictures on disk decide the layout. Tests that
 * call Paint read the recorded drawing operations, while the key test reads pixels through
 * PaintedPane. The five-way and keypad pictures share one centre line, the middle of the keypad
 * area below the display area, so their expected tops and bottoms follow from the heights in
 * Sizes.
 */
#include "ScreenFixture.h"

#include <QColor>

namespace {

// Picture sizes for one theme. The cases fill it by position, so the order of the fields matters:
// {240, 60, 150, 61, 121} makes the five-way picture 61 high and the keypad 121, and {} keeps the
// defaults.
struct Sizes {
    int displayWidth = 240;
    int displayHeight = 60;
    int areaHeight = 150;  // 0: no keypad area picture
    int fiveWayHeight = 60;
    int keypadHeight = 120;
};

struct Calculator : ScreenFixture {
    void WriteTheme(const Sizes& sizes = {})
    {
        WritePicture("icons/fdbsl01_bg.png", 240, 320, Qt::white);
        WritePicture("icons/header_bg_std.png", 240, 37, Qt::lightGray);
        WritePicture("icons/calculator_display_area_bg.png", sizes.displayWidth, sizes.displayHeight, Qt::cyan);
        // Height 0 writes no file, so the screen meets a theme without this picture. A file
        // already in the folder is not removed.
        if (sizes.areaHeight > 0)
            WritePicture("icons/calculator_keypad_area_bg.png", 240, sizes.areaHeight, Qt::darkCyan);
        WritePicture("icons/calculator_fiveway_normal.png", 60, sizes.fiveWayHeight, Qt::blue);
        WritePicture("icons/calculator_keypad_unp.png", 130, sizes.keypadHeight, Qt::darkBlue);
        WritePicture("icons/calculator_symbol_memory.png", 16, 20, Qt::black);
    }
};

TEST_F(Calculator, PicturesInPlaceAndInOrder)
{
    WriteTheme();
    WritePicture("icons/signal_3_hed1.png", 30, 20, Qt::green);
    // The picture is 10 pixels high but is expected from 406 to 442, so the bar's rectangle sets
    // its size, unlike the signal icon, which keeps its own 30 x 20. No right soft-key picture is
    // written, and the expected list has none.
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::black);
    Paint(SCREEN_CALCULATOR);
    // D = (72, 159, 312, 219), K = (72, 219, 312, 369), so the centre line c is 294.
    EXPECT_EQ(PictureOrder(), (std::vector<std::string>{
                                  Placed("icons\\fdbsl01_bg.png", {72, 122, 312, 442}),
                                  Placed("icons\\header_bg_std.png", {72, 122, 312, 159}),
                                  Placed("icons\\calculator_display_area_bg.png", {72, 159, 312, 219}),
                                  Placed("icons\\calculator_keypad_area_bg.png", {72, 219, 312, 369}),
                                  Placed("icons\\calculator_fiveway_normal.png", {92, 264, 152, 324}),
                                  Placed("icons\\calculator_keypad_unp.png", {172, 234, 302, 354}),
                                  Placed("icons\\calculator_symbol_memory.png", {77, 232, 93, 252}),
                                  Placed("icons\\signal_3_hed1.png", {72, 122, 102, 142}),
                                  Placed("icons\\softkey_lft_bg_std.png", {72, 406, 192, 442}),
                              }));
    // No title and no digits: the soft-key labels are the only texts.
    std::vector<std::string> texts;
    for (const DrawOp& op : Texts())
        texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"选项", "返回"}));
}

TEST_F(Calculator, TheKeysAndTheOperationKeyAreCentredOnTheKeypadArea)
{
    struct Case {
        const char* name;
        Sizes sizes;
        Rect fiveWay;
        Rect keypad;
    };
    // With a display area 80 high the keypad area runs from 239 to 389 and its middle is 314. The
    // pictures 60 and 120 high reach 30 and 60 pixels to either side of it: 284 to 344 and 254 to
    // 374. Their left edges stay at 92 and 172 even when the display area is narrower.
    const Case cases[] = {
        {"worked example", {}, {92, 264, 152, 324}, {172, 234, 302, 354}},
        // Odd heights lose their last row: 61 is drawn 60 high, 121 is drawn 120 high.
        {"odd heights", {240, 60, 150, 61, 121}, {92, 264, 152, 324}, {172, 234, 302, 354}},
        // Without the keypad area the centre line is the display area's bottom.
        {"no keypad area", {240, 60, 0, 60, 120}, {92, 189, 152, 249}, {172, 159, 302, 279}},
        {"taller display area", {240, 80, 150, 60, 120}, {92, 284, 152, 344}, {172, 254, 302, 374}},
        {"narrow display area", {200, 60, 150, 60, 120}, {92, 264, 152, 324}, {172, 234, 302, 354}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own keeps the previous case's pictures away. The case without a keypad
        // area depends on this, since WriteTheme skips that file rather than deleting it.
        ScopedWorkDir caseDir;
        WriteTheme(c.sizes);
        // Paint makes a view when there is none, so dropping the old one gives the case a view
        // built after its own theme was written.
        view.reset();
        Paint(SCREEN_CALCULATOR);
        EXPECT_EQ(Only("calculator_fiveway_normal").rect, c.fiveWay);
        EXPECT_EQ(Only("calculator_keypad_unp").rect, c.keypad);
        EXPECT_EQ(Only("calculator_display_area_bg").rect.Width(), c.sizes.displayWidth);
        // The memory symbol does not follow the centre line: it stays at 232 when the taller
        // display area moves the other two pictures down by 20.
        EXPECT_EQ(Only("calculator_symbol_memory").rect, (Rect{77, 232, 93, 252}));
    }
}

TEST_F(Calculator, TheOptionMenuGoesUnderTheStatusBarAndTheSoftKeys)
{
    WriteTheme();
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::black);
    WritePicture("icons/signal_3_hed1.png", 30, 20, Qt::green);
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::black);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::black);
    Paint(SCREEN_CALCULATOR, true);
    // The menu stands on the soft-key bar at 406 and grows upwards, here by 192 pixels to 214. Its
    // 10 x 10 picture is stretched over the whole rectangle.
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 214, 202, 406}));
    EXPECT_EQ(view->m_aOptionItems[7].strText, "+/-");
    // Later drawing covers earlier drawing, so the three comparisons form a chain: calculator
    // pictures, menu, signal icon, soft keys.
    EXPECT_LT(IndexOfPicture("calculator_symbol_memory"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("+/-"), IndexOfPicture("signal_3_hed1"));
    EXPECT_LT(IndexOfPicture("signal_3_hed1"), IndexOfPicture("softkey_lft_bg_std"));
    EXPECT_EQ(Text("选择").rect, (Rect{72, 413, 192, 442}));
}

// The keys are laid out at start from the clear key's picture; the renderer leaves them to the
// input handlers, so each key shows the keypad picture under it. With a 99-pixel display area
// and a 148-pixel keypad area the centre line is 332 and the keypad covers (172, 272, 302, 392).
TEST_F(Calculator, KeysLieOnTheKeypadPicture)
{
    struct Case {
        const char* name;
        int keyWidth;  // 0: no key picture
        int keyHeight;
        Rect first;
        Rect last;
    };
    // The last key starts two widths plus 10 to the right of the first and three heights plus 27
    // below it. For 40 x 20 keys that is 172 + 80 + 10 = 262 and 275 + 60 + 27 = 362; without a
    // picture the gaps alone give 182 and 302.
    const Case cases[] = {
        {"40 x 20 keys", 40, 20, {172, 275, 212, 295}, {262, 362, 302, 382}},
        {"no key picture", 0, 0, {172, 275, 172, 275}, {182, 302, 182, 302}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir caseDir;
        WriteTheme(Sizes{240, 99, 148, 60, 120});
        // Red occurs nowhere else in this theme, so a key that was painted would show up in the
        // pixel checks below.
        if (c.keyWidth > 0)
            WritePicture("icons/calculator_keypad_c_p.png", c.keyWidth, c.keyHeight, Qt::red);
        PaintedPane pane(SCREEN_CALCULATOR);
        EXPECT_EQ(pane.view.m_aCalcKeys[0].rect, c.first);
        EXPECT_EQ(pane.view.m_aCalcKeys[11].rect, c.last);
        for (const KeyZone& key : pane.view.m_aCalcKeys) {
            SCOPED_TRACE(key.strImage);
            EXPECT_EQ(key.rect.Width(), c.keyWidth);
            EXPECT_EQ(key.rect.Height(), c.keyHeight);
            // A key of width and height 0 is probed at its top left corner, which still lies on
            // the keypad picture.
            EXPECT_EQ(pane.At(key.rect.left + key.rect.Width() / 2, key.rect.top + key.rect.Height() / 2),
                      ColourOf(Qt::darkBlue));
        }
        // Right edges are exclusive: the keypad covers columns 172 to 301, so 171 and 302 already
        // show the area behind it.
        EXPECT_EQ(pane.At(171, 300), ColourOf(Qt::darkCyan));
        EXPECT_EQ(pane.At(302, 300), ColourOf(Qt::darkCyan));
        EXPECT_EQ(pane.At(122, 332), ColourOf(Qt::blue));
        EXPECT_EQ(pane.At(200, 190), ColourOf(Qt::cyan));
    }
}

} // namespace

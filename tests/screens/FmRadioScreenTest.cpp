/*
 * Paints the FM radio screen and checks its pictures, its title and the frequency text, with the
 * option menu closed and open. The layout has two anchors: the title and the preview picture
 * follow the header from above, while the controller band and its five-way key stand on the left
 * soft key from below. The frequency belongs to neither and keeps a fixed box. Geometry, fonts and
 * order are read from the recorded operations, and the last test confirms the result in painted
 * pixels.
 */
#include "ScreenFixture.h"

#include <QColor>

namespace {

struct FmRadio : ScreenFixture {
    // Width 0 leaves the header picture out; the other three are written regardless.
    void WriteTheme(int nHeaderWidth = 240)
    {
        if (nHeaderWidth > 0)
            WritePicture("icons/header_bg_std.png", nHeaderWidth, 37, Qt::white);
        WritePicture("icons/mp_gen_radio_pvarea.png", 240, 200, Qt::darkBlue);
        WritePicture("icons/media_controller_bg_std.png", 240, 40, Qt::darkGray);
        WritePicture("icons/fiveway_std.png", 30, 30, Qt::lightGray);
    }
};

TEST_F(FmRadio, PicturesInPlaceAndInOrder)
{
    WriteTheme();
    WritePicture("icons/signal_3_hed1.png", 30, 20, Qt::green);
    WritePicture("icons/batt_level_3_hed2.png", 25, 18, Qt::green);
    WritePicture("icons/softkey_lft_bg_std.png", 120, 10, Qt::black);
    WritePicture("icons/softkey_rgt_bg_std.png", 120, 10, Qt::black);
    Paint(SCREEN_FMRADIO);
    // The status icons follow the header directly, before the preview. The battery is placed from
    // the right, ending 5 pixels short of the display's edge at 312. The band is 40 high and ends
    // on the soft keys at 406, so it starts at 366, and the five-way key sits 6 pixels right of
    // and 5 below its corner.
    EXPECT_EQ(PictureOrder(), (std::vector<std::string>{
                                  Placed("icons\\header_bg_std.png", {72, 122, 312, 159}),
                                  Placed("icons\\signal_3_hed1.png", {72, 122, 102, 142}),
                                  Placed("icons\\batt_level_3_hed2.png", {282, 122, 307, 140}),
                                  Placed("icons\\mp_gen_radio_pvarea.png", {72, 159, 312, 359}),
                                  Placed("icons\\media_controller_bg_std.png", {72, 366, 312, 406}),
                                  Placed("icons\\fiveway_std.png", {78, 371, 108, 401}),
                                  Placed("icons\\softkey_lft_bg_std.png", {72, 406, 192, 442}),
                                  Placed("icons\\softkey_rgt_bg_std.png", {192, 406, 312, 442}),
                              }));
    // A closed menu draws nothing.
    EXPECT_EQ(view->m_nOptionCount, 0);
}

TEST_F(FmRadio, TitleInTheHeaderFontFrequencyInWhite)
{
    WriteTheme();
    // The outer bytes of the colour change places on the way from the theme to the drawing:
    // 0x123456 is expected as 0x563412. Style 1 is expected as weight 900.
    WriteFile("ini/common.ini", "[Font_HeaderAStd]\nStyle=1\nSize=24\nColor=0x123456\n");
    Paint(SCREEN_FMRADIO);
    const DrawOp title = Text("收音机");
    // The box ends with the header, at 122 + 37 = 159, so the larger font does not make the header
    // taller.
    EXPECT_EQ(title.rect, (Rect{72, 127, 312, 159}));
    EXPECT_EQ(title.format, TextFormatCentre);
    EXPECT_EQ(title.font.height, 24);
    EXPECT_EQ(title.font.weight, 900);
    EXPECT_EQ(title.colour, 0x563412u);
    EXPECT_TRUE(title.transparent);

    // The frequency takes over the title's themed font but not its themed colour, which stays
    // white.
    const DrawOp frequency = Text("FM 94.6");
    EXPECT_EQ(frequency.rect, (Rect{155, 347, 240, 400}));
    EXPECT_EQ(frequency.format, TextFormatLeft);
    EXPECT_EQ(frequency.font, title.font);
    EXPECT_EQ(frequency.colour, MakeColour(255, 255, 255));
    EXPECT_TRUE(frequency.transparent);
    EXPECT_EQ(frequency.surface, title.surface);
}

TEST_F(FmRadio, LayoutFollowsTheHeaderPictureAndTheThemeHeights)
{
    struct Case {
        const char* name;
        int headerWidth;  // 0: no header picture
        const char* commonIni;
        Rect title;
        Rect preview;
        Rect band;
        Rect fiveWay;
    };
    // The header is 27 pixels plus its top and bottom padding, so zero padding moves the preview
    // to 122 + 27 = 149. A soft key is 16 plus twice its padding: the default sum of 10 gives 36,
    // and a top padding of 7 makes the sum 12 and the height 40. The band's bottom then rises to
    // 442 - 40 = 402.
    const Case cases[] = {
        {"defaults", 240, "", {72, 127, 312, 159}, {72, 159, 312, 359}, {72, 366, 312, 406}, {78, 371, 108, 401}},
        // The title is centred on a narrower header picture, not on the display.
        {"narrow header", 200, "", {72, 127, 272, 159}, {72, 159, 312, 359}, {72, 366, 312, 406}, {78, 371, 108, 401}},
        {"no header picture", 0, "", {72, 127, 72, 159}, {72, 159, 312, 359}, {72, 366, 312, 406}, {78, 371, 108, 401}},
        {"flat header", 240, "[ZHeader_1]\nPadding_Top=0\nPadding_Bottom=0\n", {72, 127, 312, 149},
         {72, 149, 312, 349}, {72, 366, 312, 406}, {78, 371, 108, 401}},
        // The band stands on the left soft key, whatever the right one's height.
        {"tall left soft key", 240, "[ZSoftKey_Left]\nPadding_Top=7\n[ZSoftKey_Right]\nPadding_Top=0\n",
         {72, 127, 312, 159}, {72, 159, 312, 359}, {72, 362, 312, 402}, {78, 367, 108, 397}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate folder keeps the header picture of the earlier cases out of the case that
        // must do without one.
        ScopedWorkDir caseDir;
        WriteTheme(c.headerWidth);
        WriteFile("ini/common.ini", c.commonIni);
        // The view works out its header and soft-key heights when it is constructed, so a view
        // kept from the previous case would still hold that case's heights.
        view.reset();
        Paint(SCREEN_FMRADIO);
        EXPECT_EQ(Text("收音机").rect, c.title);
        EXPECT_EQ(Only("mp_gen_radio_pvarea").rect, c.preview);
        EXPECT_EQ(Only("media_controller_bg_std").rect, c.band);
        EXPECT_EQ(Only("fiveway_std").rect, c.fiveWay);
        // Neither the header nor the soft keys move this box, so the same rectangle holds in all
        // the cases.
        EXPECT_EQ(Text("FM 94.6").rect, (Rect{155, 347, 240, 400}));
    }
}

TEST_F(FmRadio, TheFrequencyIsWrittenOverAnOpenOptionMenu)
{
    WriteTheme();
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::darkRed);
    Paint(SCREEN_FMRADIO, true);
    // Seven entries take 24 pixels each, so the menu is 168 high and starts at 406 - 168 = 238.
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 238, 242, 406}));
    EXPECT_EQ(view->m_nOptionCount, 7);
    const std::size_t lastEntry = IndexOfText("隐藏");
    const std::size_t frequency = IndexOfText("FM 94.6");
    // Both texts must lie within the log before their order means anything; otherwise a text that
    // was never written could pass as the later one.
    ASSERT_LT(lastEntry, host.log.ops.size());
    ASSERT_LT(frequency, host.log.ops.size());
    EXPECT_LT(lastEntry, frequency);
    // The right soft-key label also comes before the frequency, which is therefore written after
    // the soft keys and not just after the menu.
    EXPECT_LT(IndexOfText("关闭"), frequency);
    EXPECT_EQ(Text("选择").rect.top, 413);
}

TEST_F(FmRadio, BackBufferShowsThePicturesAndTheWhiteFrequency)
{
    WriteTheme();
    // The menu picture is written in both rounds, so the flag alone decides whether its colour
    // appears.
    for (const bool bMenu : {false, true}) {
        SCOPED_TRACE(bMenu ? "menu open" : "menu closed");
        WritePicture("icons/optmenu_bg_std.png", 10, 10, QColor(120, 0, 0));
        PaintedPane pane(SCREEN_FMRADIO, bMenu);
        // These three points are outside the open menu, which spans columns 72 to 241 and starts
        // at row 238, so they look the same in both rounds.
        EXPECT_EQ(pane.At(100, 130), ColourOf(Qt::white));
        EXPECT_EQ(pane.At(300, 200), ColourOf(Qt::darkBlue));
        EXPECT_EQ(pane.At(300, 390), ColourOf(Qt::darkGray));
        // The menu covers the five-way key, but not the frequency written after it.
        EXPECT_EQ(pane.At(93, 386), bMenu ? ColourOf(QColor(120, 0, 0)) : ColourOf(Qt::lightGray));
        // The point (238, 350) lies inside the frequency's box, near its right edge, and inside
        // the menu. It must show what was painted before the text, because the text has a
        // transparent background.
        const Colour under = bMenu ? ColourOf(QColor(120, 0, 0)) : ColourOf(Qt::darkBlue);
        EXPECT_EQ(pane.At(238, 350), under);
        EXPECT_GT(pane.Count(Rect{155, 347, 240, 400}, ColourOf(Qt::white)), 20);
    }
}

} // namespace

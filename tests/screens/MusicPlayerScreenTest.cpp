/*
 * Paints the music player screen from small theme pictures and checks where each picture and text
 * lands. Most tests read the recorded drawing operations, for positions, fonts and order; the last
 * reads real pixels, to see which picture ends up on top. The theme is written before the paint,
 * and a test that leaves pictures out shows which positions depend on picture sizes and which are
 * fixed.
 */
#include "ScreenFixture.h"

#include <QColor>

namespace {

struct MusicPlayer : ScreenFixture {
    void WriteTheme()
    {
        // Each picture has its own colour, so in the back buffer test a single pixel tells which
        // one is on top there.
        WritePicture("icons/header_bg_std.png", 240, 37, Qt::white);
        WritePicture("icons/aia_bg_std.png", 240, 24, Qt::lightGray);
        WritePicture("icons/fm_audio_small.png", 20, 20, Qt::magenta);
        WritePicture("icons/mp_gen_audio_prvarea.png", 240, 181, Qt::darkBlue);
        WritePicture("icons/media_controller_bg_std.png", 240, 40, Qt::darkGray);
        WritePicture("icons/meter02_filled_start_std.png", 4, 10, Qt::cyan);
        WritePicture("icons/meter02_filled_finish_std.png", 4, 10, Qt::yellow);
        WritePicture("icons/meter01_filled_segment_std.png", 10, 6, Qt::red);
        WritePicture("icons/fiveway_std.png", 30, 30, Qt::green);
    }
};

TEST_F(MusicPlayer, PicturesInPlaceAndInOrder)
{
    WriteTheme();
    Paint(SCREEN_MUSICPLAYER);
    // The upper bands stack by height from the display's top at 122: 122 + 37 = 159, 159 + 24 =
    // 183, 183 + 181 = 364. The controller band instead ends at 406, where the soft keys begin, so
    // its top is 406 - 40 = 366.
    EXPECT_EQ(PictureOrder(), (std::vector<std::string>{
                                  Placed("icons\\header_bg_std.png", {72, 122, 312, 159}),
                                  Placed("icons\\aia_bg_std.png", {72, 159, 312, 183}),
                                  Placed("icons\\fm_audio_small.png", {77, 161, 97, 181}),
                                  Placed("icons\\mp_gen_audio_prvarea.png", {72, 183, 312, 364}),
                                  Placed("icons\\media_controller_bg_std.png", {72, 366, 312, 406}),
                                  // The meter is fixed in the pane; the fill is always 42 pixels wide.
                                  Placed("icons\\meter02_filled_start_std.png", {156, 345, 160, 355}),
                                  Placed("icons\\meter02_filled_finish_std.png", {302, 345, 306, 355}),
                                  Placed("icons\\meter01_filled_segment_std.png", {158, 347, 200, 353}),
                                  Placed("icons\\fiveway_std.png", {78, 371, 108, 401}),
                              }));
}

TEST_F(MusicPlayer, FixedTextsInTheirBoxesAndFonts)
{
    WriteTheme();
    WriteFile("ini/common.ini",
              "[Font_HeaderAStd]\nStyle=1\nSize=26\nColor=0xFF0000\n[Font_AiaStd]\nSize=15\nColor=0x00FF00\n");
    Paint(SCREEN_MUSICPLAYER);
    struct Expected {
        const char* text;
        Rect rect;
        int format;
        int height;
        int weight;
        Colour colour;
    };
    // Style=1 gives weight 900, and a section without Style gives 400. The third text shares the
    // second one's size and weight but is white, not the green set in the ini file.
    const Expected texts[] = {
        // The title has the header font's style and size, never its colour.
        {"童话.mp3", {72, 127, 312, 164}, TextFormatCentre, 26, 900, MakeColour(0, 0, 0)},
        {"2006/12/02-5MB", {112, 164, 312, 183}, TextFormatLeft, 15, 400, MakeColour(0, 255, 0)},
        {"童话", {82, 199, 112, 219}, TextFormatLeft, 15, 400, MakeColour(255, 255, 255)},
    };
    const std::vector<DrawOp> written = Texts();
    // A lower bound, since further texts may follow; it also keeps written[i] in range.
    ASSERT_GE(written.size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i].text);
        const DrawOp& op = written[i];
        EXPECT_EQ(op.text, texts[i].text);
        EXPECT_EQ(op.rect, texts[i].rect);
        EXPECT_EQ(op.format, texts[i].format);
        EXPECT_EQ(op.font.height, texts[i].height);
        EXPECT_EQ(op.font.weight, texts[i].weight);
        EXPECT_EQ(op.colour, texts[i].colour);
        EXPECT_TRUE(op.transparent);
    }
}

TEST_F(MusicPlayer, MissingPicturesCountAsZero)
{
    // No sub-header band and no header picture: the rest closes up, the title box has no width.
    WritePicture("icons/mp_gen_audio_prvarea.png", 240, 150, Qt::darkBlue);
    WritePicture("icons/meter01_filled_segment_std.png", 10, 6, Qt::red);
    Paint(SCREEN_MUSICPLAYER);
    // The top stays at 159 although the header picture is missing, so the header's 37 pixels do
    // not come from that picture. The absent sub-header adds 0, and 159 + 150 = 309.
    EXPECT_EQ(Only("mp_gen_audio_prvarea").rect, (Rect{72, 159, 312, 309}));
    // Same place as with the 181 pixel high picture: the meter does not follow the height of the
    // area behind it.
    EXPECT_EQ(Only("meter01_filled_segment_std").rect, (Rect{158, 347, 200, 353}));
    // The right edge is 72 plus the header picture's width, here 72 + 0.
    EXPECT_EQ(Text("童话.mp3").rect, (Rect{72, 127, 72, 164}));
    // The bottom is the sub-header's lower edge, 159 + 0, while the top stays at 164, so the box
    // is upside down.
    EXPECT_EQ(Text("2006/12/02-5MB").rect, (Rect{112, 164, 312, 159}));
}

TEST_F(MusicPlayer, TheOptionMenuComesLast)
{
    WriteTheme();
    WritePicture("icons/optmenu_bg_std.png", 10, 10, Qt::black);
    Paint(SCREEN_MUSICPLAYER, true);
    // Six entries of 24 pixels above the soft keys: 406 - 144 = 262. The 10 by 10 picture is
    // stretched over the whole list.
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 262, 224, 406}));
    EXPECT_LT(IndexOfPicture("fiveway_std"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("关闭"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("关闭"), IndexOfText("隐藏"));
    // Rules out an index at the log's end, which would satisfy the comparison above without any
    // such label drawn.
    EXPECT_LT(IndexOfText("隐藏"), host.log.ops.size());
}

TEST_F(MusicPlayer, BackBufferShowsTheMeterFixedInThePane)
{
    WriteTheme();
    PaintedPane pane(SCREEN_MUSICPLAYER);
    // The start cap spans x 156 to 160 and the fill begins at 158, so 157 is still cap.
    EXPECT_EQ(pane.At(157, 350), ColourOf(Qt::cyan));
    EXPECT_EQ(pane.At(170, 346), ColourOf(Qt::darkBlue)) << "the fill starts at its own top";
    // Drawn after the caps, the fill covers the start cap's right half.
    EXPECT_EQ(pane.Count(Rect{158, 347, 200, 353}, ColourOf(Qt::red)), 42 * 6);
    // Right edges are exclusive: 200 is the first column past the fill.
    EXPECT_EQ(pane.At(200, 350), ColourOf(Qt::darkBlue));
    EXPECT_EQ(pane.At(250, 350), ColourOf(Qt::darkBlue)) << "nothing between the fill and the finish cap";
    EXPECT_EQ(pane.At(304, 350), ColourOf(Qt::yellow));
    EXPECT_EQ(pane.At(80, 170), ColourOf(Qt::magenta));
    EXPECT_EQ(pane.At(300, 175), ColourOf(Qt::lightGray));
    // The caption's white ink on the dark blue picture. The bound is loose because the number of
    // fully white pixels depends on the font.
    EXPECT_GT(pane.Count(Rect{82, 199, 112, 219}, ColourOf(Qt::white)), 5);
}

} // namespace

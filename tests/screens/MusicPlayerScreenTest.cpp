#include "ScreenFixture.h"

#include <QColor>

namespace {

struct MusicPlayer : ScreenFixture {
    void WriteTheme()
    {
        Theme("header_bg_std", 240, 37, Qt::white);
        Theme("aia_bg_std", 240, 24, Qt::lightGray);
        Theme("fm_audio_small", 20, 20, Qt::magenta);
        Theme("mp_gen_audio_prvarea", 240, 181, Qt::darkBlue);
        Theme("media_controller_bg_std", 240, 40, Qt::darkGray);
        Theme("meter02_filled_start_std", 4, 10, Qt::cyan);
        Theme("meter02_filled_finish_std", 4, 10, Qt::yellow);
        Theme("meter01_filled_segment_std", 10, 6, Qt::red);
        Theme("fiveway_std", 30, 30, Qt::green);
    }
};

TEST_F(MusicPlayer, PicturesInPlaceAndInOrder)
{
    WriteTheme();
    Theme({{"signal_3_hed1", 30, 20}, {"batt_level_3_hed2", 25, 18}}, Qt::green);
    Theme({{"softkey_lft_bg_std", 120, 10}, {"softkey_rgt_bg_std", 120, 10}}, Qt::black);
    Paint(SCREEN_MUSICPLAYER);
    EXPECT_EQ(PictureOrder(), (Placement{
                                  {"header_bg_std", {72, 122, 312, 159}},
                                  {"signal_3_hed1", {72, 122, 102, 142}},
                                  {"batt_level_3_hed2", {282, 122, 307, 140}},
                                  {"aia_bg_std", {72, 159, 312, 183}},
                                  {"fm_audio_small", {77, 161, 97, 181}},
                                  {"mp_gen_audio_prvarea", {72, 183, 312, 364}},
                                  {"media_controller_bg_std", {72, 366, 312, 406}},
                                  // The meter is fixed in the pane; the fill is always 42 pixels wide.
                                  {"meter02_filled_start_std", {156, 345, 160, 355}},
                                  {"meter02_filled_finish_std", {302, 345, 306, 355}},
                                  {"meter01_filled_segment_std", {158, 347, 200, 353}},
                                  {"fiveway_std", {78, 371, 108, 401}},
                                  {"softkey_lft_bg_std", {72, 406, 192, 442}},
                                  {"softkey_rgt_bg_std", {192, 406, 312, 442}},
                              }));
    // Each text follows the picture it is written on.
    const std::size_t title = IndexOfText("童话.mp3");
    EXPECT_LT(IndexOfPicture("header_bg_std"), title);
    EXPECT_LT(title, IndexOfPicture("signal_3_hed1"));
    const std::size_t details = IndexOfText("2006/12/02-5MB");
    EXPECT_LT(IndexOfPicture("aia_bg_std"), details);
    EXPECT_LT(details, IndexOfPicture("fm_audio_small"));
    const std::size_t track = IndexOfText("童话");
    EXPECT_LT(IndexOfPicture("mp_gen_audio_prvarea"), track);
    EXPECT_LT(track, IndexOfPicture("media_controller_bg_std"));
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
    const Expected texts[] = {
        // The title has the header font's style and size, never its colour.
        {"童话.mp3", {72, 127, 312, 164}, TextFormatCentre, 26, 900, MakeColour(0, 0, 0)},
        {"2006/12/02-5MB", {112, 164, 312, 183}, TextFormatLeft, 15, 400, MakeColour(0, 255, 0)},
        {"童话", {82, 199, 112, 219}, TextFormatLeft, 15, 400, MakeColour(255, 255, 255)},
    };
    const std::vector<DrawOp> written = Texts();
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
    Theme("mp_gen_audio_prvarea", 240, 150, Qt::darkBlue);
    Theme("meter01_filled_segment_std", 10, 6, Qt::red);
    Paint(SCREEN_MUSICPLAYER);
    EXPECT_EQ(Only("mp_gen_audio_prvarea").rect, (Rect{72, 159, 312, 309}));
    EXPECT_EQ(Only("meter01_filled_segment_std").rect, (Rect{158, 347, 200, 353}));
    EXPECT_EQ(Text("童话.mp3").rect, (Rect{72, 127, 72, 164}));
    EXPECT_EQ(Text("2006/12/02-5MB").rect, (Rect{112, 164, 312, 159}));
}

TEST_F(MusicPlayer, TheOptionMenuComesLast)
{
    WriteTheme();
    Theme("optmenu_bg_std", 10, 10, Qt::black);
    Paint(SCREEN_MUSICPLAYER, true);
    EXPECT_EQ(Only("optmenu_bg_std").rect, (Rect{72, 262, 224, 406}));
    EXPECT_LT(IndexOfPicture("fiveway_std"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("关闭"), IndexOfPicture("optmenu_bg_std"));
    EXPECT_LT(IndexOfText("关闭"), IndexOfText("隐藏"));
    EXPECT_LT(IndexOfText("隐藏"), host.log.ops.size());
}

TEST_F(MusicPlayer, BackBufferShowsTheMeterFixedInThePane)
{
    WriteTheme();
    PaintedPane pane(SCREEN_MUSICPLAYER);
    EXPECT_EQ(pane.At(157, 350), ColourOf(Qt::cyan));
    EXPECT_EQ(pane.At(170, 346), ColourOf(Qt::darkBlue)) << "the fill starts at its own top";
    // Drawn after the caps, the fill covers the start cap's right half.
    EXPECT_EQ(pane.Count(Rect{158, 347, 200, 353}, ColourOf(Qt::red)), 42 * 6);
    EXPECT_EQ(pane.At(200, 350), ColourOf(Qt::darkBlue));
    EXPECT_EQ(pane.At(250, 350), ColourOf(Qt::darkBlue)) << "nothing between the fill and the finish cap";
    EXPECT_EQ(pane.At(304, 350), ColourOf(Qt::yellow));
    EXPECT_EQ(pane.At(80, 170), ColourOf(Qt::magenta));
    EXPECT_EQ(pane.At(300, 175), ColourOf(Qt::lightGray));
    EXPECT_GT(pane.Count(Rect{82, 199, 112, 219}, ColourOf(Qt::white)), 5);
}

} // namespace

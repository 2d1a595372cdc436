/*
 * Writes small PNG, BMP and GIF files with known samples, loads them through Image and compares
 * single pixels, their alpha and the reported damage with values worked out by hand. The fixtures
 * put exact sample values, masks, palette indices and run codes into the files, so an expected
 * colour follows from the numbers in the test. PixelOf does the load and lookup for most checks.
 * Expected values built with qRgb carry alpha 255, so those comparisons check opacity as well as
 * colour, while 0 stands for a fully transparent pixel.
 */
#include "BmpFixture.h"
#include "GifFixture.h"
#include "Image.h"
#include "PngFixture.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

// Pictures the system's readers drew wrong, loaded as the preview loads them.
namespace {

// Loads the file afresh on every call. A failed load is recorded as a test failure and yields 0,
// which matters because 0 is also what a transparent pixel gives.
QRgb PixelOf(const char* path, int x, int y)
{
    Image image;
    EXPECT_TRUE(image.Load(path)) << path;
    return image.IsEmpty() ? 0 : image.Pixels()->pixel(x, y);
}

TEST(PictureFaults, SixteenBitPngWithATransparentColourStaysOpaqueElsewhere)
{
    ScopedWorkDir dir;
    // 32 x 32 shades; only the top-left pixel has the transparent colour.
    std::vector<std::uint32_t> samples;
    // Or-ing in 0x0101 keeps both bytes of every other sample odd, so none can equal 0x2000. At i
    // = 128 the red sample would be 0x2000 and becomes 0x2101, close to the transparent colour but
    // not it.
    for (std::uint32_t i = 0; i < 32 * 32; ++i)
        for (std::uint32_t c = 0; c < 3; ++c)
            samples.push_back(i == 0 ? 0x2000 : ((i * 64 + c * 20000) & 0xFFFF) | 0x0101);
    const std::string trns = std::string("\x20\x00\x20\x00\x20\x00", 6);
    WriteFile("shades.png", PngFile({32, 32, 16, 2, false, PngChunk("tRNS", trns)}, samples));
    Image image;
    ASSERT_TRUE(image.Load("shades.png"));
    const QImage& pixels = *image.Pixels();
    EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);
    for (std::uint32_t i = 1; i < 32 * 32; ++i) {
        const QRgb pixel = pixels.pixel(int(i % 32), int(i / 32));
        ASSERT_EQ(qAlpha(pixel), 255) << i;
        // Scales 0..65535 to 0..255 with rounding: 0x2101 is 8449, and (8449 * 255 + 32767) /
        // 65535 gives 33.
        ASSERT_EQ(std::uint32_t(qRed(pixel)), (samples[i * 3] * 255 + 32767) / 65535) << i;
    }
}

// Describes a picture of two 16-bit pixels in one row. The masks go red, green, blue, alpha;
// compression 3 means the file's masks apply, 0 the standard 5-5-5 layout.
BmpFields Bitfields(std::uint32_t headerSize, std::array<std::uint32_t, 4> masks, std::uint32_t compression = 3)
{
    BmpFields fields;
    fields.headerSize = headerSize;
    fields.width = 2;
    fields.height = 1;
    fields.bitCount = 16;
    fields.compression = compression;
    fields.masks = masks;
    return fields;
}

TEST(PictureFaults, SixteenBitBmpsReachFullBrightnessAndKeepTheirAlpha)
{
    ScopedWorkDir dir;
    const BmpFields rgb565 = Bitfields(40, {0xF800, 0x07E0, 0x001F, 0});
    BmpFields rgb555 = Bitfields(40, {}, 0);
    rgb555.palette = {0x123456, 0x654321};  // a palette a 16-bit picture does not use
    rgb555.coloursUsed = 2;
    // With these masks 0xFC00 is the alpha bit 0x8000 plus full red 0x7C00. In the 4-4-4-4 layout
    // below, 0xF8F0 splits into alpha 15, red 8, green 15 and blue 0.
    const BmpFields argb1555 = Bitfields(124, {0x7C00, 0x03E0, 0x001F, 0x8000});
    const BmpFields argb4444 = Bitfields(108, {0x0F00, 0x00F0, 0x000F, 0xF000});
    WriteFile("565.bmp", BmpFile(rgb565, BmpRows(rgb565, {0xFFFF, 0xF800})));
    WriteFile("555.bmp", BmpFile(rgb555, BmpRows(rgb555, {0x7FFF, 0x7C00})));
    WriteFile("1555.bmp", BmpFile(argb1555, BmpRows(argb1555, {0xFFFF, 0xFC00})));
    WriteFile("4444.bmp", BmpFile(argb4444, BmpRows(argb4444, {0xFFFF, 0xF8F0})));
    for (const char* path : {"565.bmp", "555.bmp", "1555.bmp"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(PixelOf(path, 0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(PixelOf(path, 1, 0), qRgb(255, 0, 0));
    }
    EXPECT_EQ(PixelOf("4444.bmp", 0, 0), qRgb(255, 255, 255));
    // 8 of 15 is 136 of 255.
    EXPECT_EQ(PixelOf("4444.bmp", 1, 0), qRgb(136, 255, 0));
}

TEST(PictureFaults, RunLengthSkipsAreTransparentAndBrokenRunsRefused)
{
    ScopedWorkDir dir;
    BmpFields rle;
    rle.width = 3;
    rle.height = 2;
    rle.bitCount = 8;
    rle.compression = 1;
    rle.palette = {0xFF0000, 0x00FF00};
    // Bottom row: two red, then the rest of the picture skipped.
    WriteFile("skips.bmp", BmpFile(rle, std::string("\x02\x00\x00\x01", 4)));
    // "cut" ends its first line properly and then gives a run length of 3 with no colour index
    // after it. "overrun" asks for a run of 4 in a row 3 pixels wide.
    WriteFile("cut.bmp", BmpFile(rle, std::string("\x02\x00\x00\x00\x03", 5)));
    WriteFile("overrun.bmp", BmpFile(rle, std::string("\x04\x01\x00\x01", 4)));
    // BMP rows are stored from the bottom up, so the first row of the data is y = 1 here.
    EXPECT_EQ(PixelOf("skips.bmp", 0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(PixelOf("skips.bmp", 2, 1), 0u);
    EXPECT_EQ(PixelOf("skips.bmp", 0, 0), 0u);
    for (const char* path : {"cut.bmp", "overrun.bmp"}) {
        Image image;
        EXPECT_FALSE(image.Load(path)) << path;
    }
}

TEST(PictureFaults, AGifFrameSmallerThanItsCanvasLeavesTheRestTransparent)
{
    ScopedWorkDir dir;
    WriteFile("frame.gif", GifFile({3, 2, {0x0000FF, 0x00FF00}, 1, 1, 1, 1}, {1}));
    // The frame is the single pixel (1, 1), with index 1, green. The pixels checked next lie
    // before and after it, and an opaque background fill would make them non-zero.
    EXPECT_EQ(PixelOf("frame.gif", 1, 1), qRgb(0, 255, 0));
    EXPECT_EQ(PixelOf("frame.gif", 0, 0), 0u);
    EXPECT_EQ(PixelOf("frame.gif", 2, 1), 0u);
}

TEST(PictureFaults, AnImageSaysWhenItDrewOnlyPartOrStandInColours)
{
    ScopedWorkDir dir;
    // Ten rows of 1 + 12 bytes make 130 bytes of scanlines, and the first of two data chunks
    // carries 66 of them: five whole rows and one byte of the sixth.
    std::vector<std::uint32_t> samples(4 * 10 * 3, 0x80);
    WriteFile("cut.png", PngCutAfterFirstData(PngFile({4, 10, 8, 2, false, ""}, samples, 2)));
    BmpFields shortPalette;
    shortPalette.headerSize = 12;
    shortPalette.width = 2;
    shortPalette.height = 1;
    shortPalette.bitCount = 8;
    shortPalette.palette = {0xFFFFFF};
    // Index 7 lies past the single palette entry; the picture still loads, with that pixel black
    // and the damage reported as Substituted.
    WriteFile("palette.bmp", BmpFile(shortPalette, BmpRows(shortPalette, {0, 7})));
    WritePicture("whole.png", 2, 2, Qt::red);

    struct Case {
        const char* path;
        PictureDamage damage;
    };
    for (const Case& c : {Case{"cut.png", PictureDamage::Partly}, Case{"palette.bmp", PictureDamage::Substituted},
                          Case{"whole.png", PictureDamage::Whole}}) {
        Image image;
        ASSERT_TRUE(image.Load(c.path)) << c.path;
        EXPECT_EQ(image.Damage(), c.damage) << c.path;
    }
    EXPECT_EQ(PixelOf("palette.bmp", 1, 0), qRgb(0, 0, 0));
    Image empty;
    EXPECT_EQ(empty.Damage(), PictureDamage::Whole);
}

} // namespace

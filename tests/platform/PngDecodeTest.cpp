/*
 * Feeds PNG files built by PngFile straight to DecodePng and compares the returned ARGB words and
 * damage with values computed from the same samples. Wide and Argb turn samples into the expected
 * words, and RgbSamples and RgbPixels produce a matching pair of input and expectation for the
 * larger pictures. Shown is applied to both sides where a transparent pixel's colour may differ.
 * The last test cuts the file after its first data chunk to see how much of a picture survives.
 */
#include "PngDecoder.h"
#include "PngFixture.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// 65535 / 255 is 257, so dividing by it and rounding gives the nearest 8-bit level. 0x7FFF becomes
// 127 and 0x8000 becomes 128; 0x1299 becomes 19, although its high byte alone is 18.
std::uint32_t Wide(std::uint32_t sample) { return std::uint32_t(std::lround(sample / 257.0)); }

// Nothing is masked, so each argument must be at most 255 or it spills into the channel above.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

// The two characters are listed one by one, so a zero byte stays in the string: Be16(5) is 00 05,
// as a tRNS chunk needs it.
std::string Be16(std::uint32_t value) { return {char(value >> 8), char(value & 0xFF)}; }

// A fully transparent pixel may keep or lose its colour; it shows nothing either way.
std::vector<std::uint32_t> Shown(std::vector<std::uint32_t> pixels)
{
    for (std::uint32_t& pixel : pixels)
        if (!(pixel >> 24))
            pixel = 0;
    return pixels;
}

TEST(PngDecode, SixteenBitTransparentColourMatchesOnlyItsExactSamples)
{
    // The second pixel differs from the transparent colour in the low bytes only.
    const std::vector<std::uint32_t> samples{0x1234, 0x5678, 0x9ABC, 0x1299, 0x5678, 0x9ABC, 0xFFFF, 0xFFFF, 0xFFFF,
                                             0x0000, 0x0000, 0x0000, 0x8080, 0x7F7F, 0x0101, 0x1234, 0x5678, 0x9ABD};
    PngFields rgb{3, 2, 16, 2, false, PngChunk("tRNS", Be16(0x1234) + Be16(0x5678) + Be16(0x9ABC))};
    std::vector<std::uint32_t> expected;
    // Only the first pixel matches in all three samples. The last one misses by 1 in blue, so it
    // has to stay opaque too.
    for (std::size_t i = 0; i < samples.size(); i += 3)
        expected.push_back(i == 0 ? 0 : Argb(255, Wide(samples[i]), Wide(samples[i + 1]), Wide(samples[i + 2])));
    const std::optional<DecodedPicture> picture = DecodePng(PngFile(rgb, samples));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Shown(picture->argb), expected);

    // 0x40FF shares its high byte with the transparent 0x4000, and 0x3FFF lies one below it; they
    // must come out as opaque greys 65 and 64.
    PngFields grey{4, 1, 16, 0, false, PngChunk("tRNS", Be16(0x4000))};
    const std::optional<DecodedPicture> greys = DecodePng(PngFile(grey, {0x4000, 0x40FF, 0xFFFF, 0x3FFF}));
    ASSERT_TRUE(greys);
    const std::uint32_t near = Wide(0x40FF), below = Wide(0x3FFF);
    EXPECT_EQ(Shown(greys->argb), (std::vector<std::uint32_t>{0, Argb(255, near, near, near), Argb(255, 255, 255, 255),
                                                      Argb(255, below, below, below)}));
}

TEST(PngDecode, EveryColourTypeGivesItsPixels)
{
    struct Case {
        const char* name;
        PngFields fields;
        std::vector<std::uint32_t> samples;
        std::vector<std::uint32_t> expected;
    };
    const std::string palette = PngChunk("PLTE", std::string("\x10\x20\x30\x40\x50\x60\x70\x80\x90", 9));
    // Three rules are easy to miss in these rows. A tRNS chunk shorter than the palette leaves the
    // remaining entries opaque, as with the third colour here. A grey level's transparency is
    // matched on the raw sample, 5, before scaling. Small samples scale to the full range: 10 of
    // 15 is 170 of 255.
    const Case cases[] = {
        {"16-bit RGBA", {2, 1, 16, 6, false, ""}, {0xFFFF, 0x0000, 0x8000, 0x7FFF, 0x0101, 0xFEFF, 0x00FF, 0xFFFF},
         {Argb(Wide(0x7FFF), 255, 0, Wide(0x8000)), Argb(255, 1, Wide(0xFEFF), 1)}},
        {"palette with alpha", {3, 1, 8, 3, false, palette + PngChunk("tRNS", std::string("\x00\x80", 2))}, {0, 1, 2},
         {Argb(0, 0x10, 0x20, 0x30), Argb(0x80, 0x40, 0x50, 0x60), Argb(255, 0x70, 0x80, 0x90)}},
        {"2-bit palette", {3, 1, 2, 3, false, palette}, {2, 0, 1},
         {Argb(255, 0x70, 0x80, 0x90), Argb(255, 0x10, 0x20, 0x30), Argb(255, 0x40, 0x50, 0x60)}},
        {"1-bit grey", {3, 1, 1, 0, false, ""}, {1, 0, 1},
         {Argb(255, 255, 255, 255), Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)}},
        {"4-bit grey with a transparent level", {2, 1, 4, 0, false, PngChunk("tRNS", Be16(5))}, {5, 10},
         {0, Argb(255, 170, 170, 170)}},
        {"8-bit grey and alpha", {1, 1, 8, 4, false, ""}, {0x33, 0x99}, {Argb(0x99, 0x33, 0x33, 0x33)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodedPicture> picture = DecodePng(PngFile(c.fields, c.samples));
        ASSERT_TRUE(picture);
        // The first palette entry is transparent but has a colour in the expectation, so both
        // sides go through Shown.
        EXPECT_EQ(Shown(picture->argb), Shown(c.expected));
    }
}

// Makes repeatable samples: 11, 84, 157, 230, 47 and so on. The step is odd, so the red values do
// not repeat within 256 pixels, and a pixel put in the wrong place shows up in these small
// pictures.
std::vector<std::uint32_t> RgbSamples(std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint32_t> samples;
    for (std::uint32_t i = 0; i < width * height * 3; ++i)
        samples.push_back((i * 73 + 11) & 0xFF);
    return samples;
}

std::vector<std::uint32_t> RgbPixels(const std::vector<std::uint32_t>& samples)
{
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i < samples.size(); i += 3)
        pixels.push_back(Argb(255, samples[i], samples[i + 1], samples[i + 2]));
    return pixels;
}

TEST(PngDecode, InterlacedPicturesComeOutAsPlainOnes)
{
    // Neither 11 nor 9 is a multiple of 8, so the interlace passes end in partly filled 8 x 8
    // cells.
    const std::vector<std::uint32_t> samples = RgbSamples(11, 9);
    const std::optional<DecodedPicture> picture = DecodePng(PngFile({11, 9, 8, 2, true, ""}, samples));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->argb, RgbPixels(samples));
    EXPECT_EQ(picture->damage, PictureDamage::Whole);
}

// Works because PngFile lines its first stored block up with the first chunk when asked for two.
// The plain picture keeps 66 of 130 scanline bytes, five whole rows of 13. With 40 chunks, the
// first holds 8 bytes: 2 of zlib header, 5 of block header and a lone filter byte.
TEST(PngDecode, PixelsThatBreakOffKeepTheRowsBeforeAndSaySo)
{
    const std::uint32_t width = 4, height = 10;
    const std::vector<std::uint32_t> samples = RgbSamples(width, height);
    const std::vector<std::uint32_t> whole = RgbPixels(samples);
    for (bool bInterlaced : {false, true}) {
        SCOPED_TRACE(bInterlaced ? "interlaced" : "plain");
        // Interlaced, the scanlines take 138 bytes and the first chunk holds 70. The first five
        // passes use 38 and the sixth is cut after four of its rows, so the bottom right pixel,
        // which belongs to the seventh, is not there.
        const std::string png = PngFile({width, height, 8, 2, bInterlaced, ""}, samples, 2);
        const std::optional<DecodedPicture> picture = DecodePng(PngCutAfterFirstData(png));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->damage, PictureDamage::Partly);
        EXPECT_EQ(picture->argb[0], whole[0]);
        const std::uint32_t last = picture->argb.back();
        EXPECT_EQ(last, 0u) << "the last pixel should never have been reached";
        // What was decoded is the file's, not something else.
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // The expected pixels are all opaque and so non-zero; a zero therefore marks a pixel
            // that was not decoded, and is skipped.
            if (picture->argb[i]) {
                EXPECT_EQ(picture->argb[i], whole[i]) << i;
            }
        }
    }
    // Without a single whole row nothing is drawn.
    EXPECT_FALSE(DecodePng(PngCutAfterFirstData(PngFile({width, height, 8, 2, false, ""}, samples, 40))));
}

} // namespace

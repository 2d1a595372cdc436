/*
 * Feeds DecodeBmp with BMP files built in memory and compares the pixels it returns with colours
 * worked out here by separate arithmetic. Variants() pairs header fields with raw pixel values and
 * the colours they must give; the test has BmpRows pack the values, BmpFile put the headers in
 * front, and DecodeBmp read the whole back. Raw values and expected colours are both listed from
 * the top row, so bottom-up and top-down files go through the same comparison.
 */
#include "BmpDecoder.h"
#include "BmpFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

// Eleven pixels leave padding at the end of a row at all tested depths but 32 bits: a 24-bit row
// holds 33 bytes and is padded to 36.
constexpr std::int32_t kWidth = 11;  // odd, and more than a byte of 1-bit pixels
constexpr std::int32_t kHeight = 3;
constexpr std::size_t kPixels = std::size_t(kWidth) * kHeight;

// Eight digits with alpha first, so that a failed comparison prints colours and not decimal
// numbers.
std::string Hex(std::uint32_t argb)
{
    char text[12];
    std::snprintf(text, sizeof text, "%08X", unsigned(argb));
    return text;
}

// The odd multipliers keep all 256 values of each channel distinct, so a wrong index shows in red,
// green and blue alike. Entry 0 is 0x050DFF, entry 1 is 0x2A68F8.
std::vector<std::uint32_t> Palette(std::size_t count)
{
    std::vector<std::uint32_t> palette;
    for (std::uint32_t i = 0; i < count; ++i)
        palette.push_back((((i * 37 + 5) & 0xFF) << 16) | (((i * 91 + 13) & 0xFF) << 8) | ((255 - i * 7) & 0xFF));
    return palette;
}

// Each turn clears the lowest set bit, so 0x7C00 takes five turns and gives 5.
int Bits(std::uint32_t mask)
{
    int bits = 0;
    for (; mask; mask &= mask - 1)
        ++bits;
    return bits;
}

// Position of the lowest set bit: 0x07E0 gives 5. A zero mask has to be caught in the condition,
// since the search would find no bit to stop at; it gives 0.
int Shift(std::uint32_t mask)
{
    int shift = 0;
    while (mask && !(mask >> shift & 1))
        ++shift;
    return shift;
}

// Raw pixels for a bitfield layout: the first all channels at their top value,
// the second all zero, then values walking through each channel's range.
// Bits outside the channels are set, as junk a reader must ignore.
std::vector<std::uint32_t> MaskedValues(const std::array<std::uint32_t, 4>& masks, std::uint32_t junk)
{
    std::vector<std::uint32_t> values;
    for (std::size_t i = 0; i < kPixels; ++i) {
        // Junk must lie outside the masks: channels are ORed onto it and could not clear a bit it
        // had set.
        std::uint32_t value = junk;
        for (std::size_t c = 0; c < 4; ++c) {
            // An absent channel has no bits, so its top is 0 and the value below comes out as 0
            // for all pixels.
            const std::uint64_t top = (std::uint64_t(1) << Bits(masks[c])) - 1;
            // The remainder keeps the value within 0 to top. In a 5-bit channel, pixel 2 gets 2
            // for red (c = 0) and 25 for green (c = 1), so swapped channels show.
            const std::uint64_t v = i == 0 ? top : i == 1 ? 0 : (i * 2654435761u + c * 40503u) % (top + 1);
            value |= std::uint32_t(v << Shift(masks[c])) & masks[c];
        }
        values.push_back(value);
    }
    return values;
}

// What a channel's value means in 8 bits: its share of the channel's top value.
std::uint32_t Scaled(std::uint32_t pixel, std::uint32_t mask, std::uint32_t absent)
{
    // The caller chooses what a missing channel means: 255 for alpha, which makes the pixel
    // opaque, and 0 for a colour.
    if (!mask)
        return absent;
    const double top = double((std::uint64_t(1) << Bits(mask)) - 1);
    // Rounded to the nearest: 3 of 31 is 24.68 and gives 25, where merely repeating the high bits
    // would give 24. The same sum serves channels wider than 8 bits and a 1-bit alpha, which
    // becomes 0 or 255.
    return std::uint32_t(std::lround(double((pixel & mask) >> Shift(mask)) * 255.0 / top));
}

std::vector<std::uint32_t> ExpectedMasked(const std::array<std::uint32_t, 4>& masks,
                                          const std::vector<std::uint32_t>& values)
{
    std::vector<std::uint32_t> expected;
    for (std::uint32_t pixel : values)
        expected.push_back(Scaled(pixel, masks[3], 255) << 24 | Scaled(pixel, masks[0], 0) << 16
                           | Scaled(pixel, masks[1], 0) << 8 | Scaled(pixel, masks[2], 0));
    return expected;
}

// One file to decode and what must come out. Both lists hold kPixels entries in the same order, so
// an index means the same pixel in either.
struct Variant {
    const char* name;
    BmpFields fields;
    std::vector<std::uint32_t> values;    // raw, from the top
    std::vector<std::uint32_t> expected;  // straight ARGB, from the top
};

Variant Indexed(const char* name, std::uint32_t headerSize, std::uint16_t bits, std::uint32_t coloursUsed = 0,
                std::int32_t height = kHeight)
{
    Variant variant{name, {}, {}, {}};
    BmpFields& fields = variant.fields;
    fields.headerSize = headerSize;
    fields.width = kWidth;
    fields.height = height;
    fields.bitCount = bits;
    fields.coloursUsed = coloursUsed;
    // Zero colours used stands for a full table, 16 entries at 4 bits; otherwise the file holds
    // just the number stated, and the pixel data starts that much earlier.
    fields.palette = Palette(coloursUsed ? coloursUsed : std::size_t(1) << bits);
    for (std::size_t i = 0; i < kPixels; ++i) {
        // The remainder keeps indices inside a shortened palette too: pixel 11 gives 55 + 1 = 56,
        // which is index 16 of 20.
        const std::uint32_t index = std::uint32_t((i * 5 + i / kWidth) % fields.palette.size());
        variant.values.push_back(index);
        variant.expected.push_back(0xFF000000u | fields.palette[index]);
    }
    return variant;
}

Variant Bgr(const char* name, std::uint32_t headerSize, std::int32_t height = kHeight)
{
    Variant variant{name, {}, {}, {}};
    variant.fields.headerSize = headerSize;
    variant.fields.width = kWidth;
    variant.fields.height = height;
    variant.fields.bitCount = 24;
    for (std::size_t i = 0; i < kPixels; ++i) {
        // Pixel 1 is 0x4F3D57. BmpRows writes the low byte first, so it stands in the file as 57
        // 3D 4F: blue, green, red.
        const std::uint32_t rgb = std::uint32_t(i * 0x3F1D27 + 0x102030) & 0xFFFFFF;
        variant.values.push_back(rgb);
        variant.expected.push_back(0xFF000000u | rgb);
    }
    return variant;
}

// `masks` says what the pixels mean; with compression 0 the file carries none.
Variant Masked(const char* name, std::uint32_t headerSize, std::uint16_t bits, std::uint32_t compression,
               std::array<std::uint32_t, 4> masks, std::uint32_t junk = 0)
{
    Variant variant{name, {}, MaskedValues(masks, junk), {}};
    variant.expected = ExpectedMasked(masks, variant.values);
    BmpFields& fields = variant.fields;
    fields.headerSize = headerSize;
    fields.width = kWidth;
    fields.height = kHeight;
    fields.bitCount = bits;
    fields.compression = compression;
    // Without compression the fields keep zero masks, and the decoder has to know the 5-5-5 or
    // 8-8-8 layout from the bit count alone.
    if (compression)
        fields.masks = masks;
    return variant;
}

std::vector<Variant> Variants()
{
    // Masks are in the order red, green, blue, alpha; a zero alpha mask means that opaque pixels
    // are expected.
    constexpr std::array<std::uint32_t, 4> k555{0x7C00, 0x03E0, 0x001F, 0};
    constexpr std::array<std::uint32_t, 4> k565{0xF800, 0x07E0, 0x001F, 0};
    constexpr std::array<std::uint32_t, 4> k888{0xFF0000, 0xFF00, 0xFF, 0};
    constexpr std::array<std::uint32_t, 4> k8888{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    return {
        Indexed("core 1-bit", 12, 1),
        Indexed("core 4-bit", 12, 4),
        Indexed("core 8-bit", 12, 8),
        Bgr("core 24-bit", 12),
        Indexed("OS/2 short header 4-bit", 16, 4),
        Indexed("OS/2 2.x 8-bit", 64, 8),
        Bgr("OS/2 2.x 24-bit", 64),
        Indexed("V3 1-bit", 40, 1),
        Indexed("V3 2-bit", 40, 2),
        Indexed("V3 4-bit", 40, 4),
        Indexed("V3 8-bit", 40, 8),
        Indexed("V3 8-bit, 20 colours used", 40, 8, 20),
        Indexed("V3 4-bit, top-down", 40, 4, 0, -kHeight),
        Masked("V3 16-bit RGB555", 40, 16, 0, k555, 0x8000),
        Bgr("V3 24-bit", 40),
        Bgr("V3 24-bit, top-down", 40, -kHeight),
        Masked("V3 32-bit, its top byte ignored", 40, 32, 0, k888, 0x5A000000),
        Masked("V3 bitfields RGB565", 40, 16, 3, k565),
        Masked("V3 bitfields RGB555", 40, 16, 3, k555),
        Masked("V3 bitfields 32-bit BGR order", 40, 32, 3, {0xFF, 0xFF00, 0xFF0000, 0}),
        Masked("V3 bitfields 2-3-1", 40, 16, 3, {0x30, 0x0E, 0x01, 0}),
        Masked("V3 alpha bitfields ARGB4444", 40, 16, 6, {0x0F00, 0x00F0, 0x000F, 0xF000}),
        Masked("V3 alpha bitfields ARGB8888", 40, 32, 6, k8888),
        Masked("V2 52-byte header RGB565", 52, 16, 3, k565),
        Masked("V3 56-byte header ARGB1555", 56, 16, 3, {0x7C00, 0x03E0, 0x001F, 0x8000}),
        Masked("V4 ARGB4444", 108, 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}),
        Masked("V4 3-10-3", 108, 16, 3, {0xE000, 0x1FF8, 0x0007, 0}),
        Masked("V4 10-10-10-2", 108, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}),
        Indexed("V4 8-bit", 108, 8),
        Masked("V5 ARGB8888", 124, 32, 3, k8888),
        Masked("V5 11-11-10", 124, 32, 3, {0xFFE00000, 0x001FFC00, 0x000003FF, 0}),
        Masked("V5 7-18-7", 124, 32, 3, {0xFE000000, 0x01FFFF80, 0x0000007F, 0}),
        Masked("V5 RGB565", 124, 16, 3, k565),
        Bgr("V5 24-bit", 124),
        Indexed("V5 1-bit", 124, 1),
    };
}

TEST(BmpDecode, EveryHeaderDepthAndBitfieldLayoutGivesItsPixels)
{
    for (const Variant& variant : Variants()) {
        SCOPED_TRACE(variant.name);
        const std::optional<DecodedPicture> picture =
            DecodeBmp(BmpFile(variant.fields, BmpRows(variant.fields, variant.values)));
        // These have to stop the test on failure: the lines after them dereference the picture and
        // index its pixels by the expected size.
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, std::uint32_t(kWidth));
        // Top-down variants carry a height of -3 in the file and must still report 3.
        ASSERT_EQ(picture->height, std::uint32_t(kHeight));
        EXPECT_EQ(picture->damage, PictureDamage::Whole);
        for (std::size_t i = 0; i < kPixels; ++i)
            ASSERT_EQ(Hex(picture->argb[i]), Hex(variant.expected[i])) << "pixel " << i % kWidth << ", " << i / kWidth;
    }
}

} // namespace

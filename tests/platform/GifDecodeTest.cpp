/*
 * Feeds DecodeGif small GIFs built in memory by GifFile and compares the resulting ARGB pixels,
 * canvas size and damage verdict. Pixels that no frame data reached are expected to be 0, fully
 * transparent, while drawn ones carry alpha 0xFF. The damaged cases start from a well-formed file
 * and then cut or patch its bytes.
 */
#include "GifDecoder.h"
#include "GifFixture.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::uint32_t> kColours{0x102030, 0x405060, 0x708090, 0xA0B0C0};

std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

TEST(GifDecode, TheFirstFrameSitsOnATransparentCanvas)
{
    // A 2 x 2 frame at (1, 1) of a 4 x 3 canvas, its index 3 transparent; a second frame would cover all.
    const GifFields fields{4, 3, kColours, 1, 1, 2, 2, false, 3, true};
    // The indices fill the frame row by row: 0 and 1 land at (1, 1) and (2, 1), 3 leaves (1, 2)
    // transparent, and 2 lands at (2, 2).
    const std::optional<DecodedPicture> picture = DecodeGif(GifFile(fields, {0, 1, 3, 2}));
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 4u);
    ASSERT_EQ(picture->height, 3u);
    const std::uint32_t t = 0;
    const std::vector<std::uint32_t> expected{t, t, t, t,  //
                                              t, Opaque(kColours[0]), Opaque(kColours[1]), t,
                                              t, t, Opaque(kColours[2]), t};
    EXPECT_EQ(picture->argb, expected);
    EXPECT_EQ(picture->damage, PictureDamage::Whole);
}

TEST(GifDecode, AFrameLargerThanTheCanvasGrowsIt)
{
    // The frame starts at x = 1 and is 2 wide, so the canvas must grow from 1 x 1 to 3 x 2. Pixel
    // 2 is then the frame's second one, and pixel 0 lies outside the frame.
    const GifFields fields{1, 1, kColours, 1, 0, 2, 2, false, -1, false};
    const std::optional<DecodedPicture> picture = DecodeGif(GifFile(fields, {0, 1, 2, 3}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3u);
    EXPECT_EQ(picture->height, 2u);
    EXPECT_EQ(picture->argb[2], Opaque(kColours[1]));
    EXPECT_EQ(picture->argb[0], 0u);
}

// Indices that compress poorly, so the data spans many blocks.
std::vector<std::uint8_t> Noise(std::size_t count)
{
    std::vector<std::uint8_t> indices;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        // The fixed seed and wrapping unsigned arithmetic give the same indices on every run. The
        // higher bits are used because the low bits of such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        indices.push_back(std::uint8_t((state >> 16) % 4));
    }
    return indices;
}

TEST(GifDecode, InterlacedRowsLandInPlace)
{
    // Eleven rows give each of the four interlace passes something to draw: 0 and 8, then 4, then
    // 2, 6 and 10, then the odd rows.
    const std::vector<std::uint8_t> indices = Noise(5 * 11);
    const std::optional<DecodedPicture> picture = DecodeGif(GifFile({5, 11, kColours, 0, 0, 5, 11, true}, indices));
    ASSERT_TRUE(picture);
    for (std::size_t i = 0; i < indices.size(); ++i)
        ASSERT_EQ(picture->argb[i], Opaque(kColours[indices[i]])) << i;
}

// The header and the four-colour table take 13 + 4 * 3 = 25 bytes, so the cut at 20 ends inside
// the table, while the cut at half the file leaves the first row intact.
TEST(GifDecode, DataThatBreaksOffKeepsTheRowsBeforeIt)
{
    const std::vector<std::uint8_t> indices = Noise(64 * 64);
    const std::string gif = GifFile({64, 64, kColours, 0, 0, 64, 64}, indices);
    const std::optional<DecodedPicture> picture = DecodeGif(gif.substr(0, gif.size() / 2));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->damage, PictureDamage::Partly);
    for (std::size_t x = 0; x < 64; ++x)
        EXPECT_EQ(picture->argb[x], Opaque(kColours[indices[x]]));
    EXPECT_EQ(picture->argb.back(), 0u);
    // Cut inside the headers: nothing.
    EXPECT_FALSE(DecodeGif(gif.substr(0, 20)));
}

TEST(GifDecode, IndicesPastTheColourTableDrawBlackAndSaySo)
{
    // Written with four colours, then the table cut to two: index 2 and 3 have none.
    std::string gif = GifFile({4, 1, kColours, 0, 0, 4, 1}, {0, 1, 2, 3});
    // The low three bits of this byte hold n for a table of 2^(n+1) colours; clearing them turns
    // four into two.
    gif[10] = char(std::uint8_t(gif[10]) & ~0x07);
    // The table starts at byte 13. Two colours of three bytes stay, and the six bytes of the other
    // two go, so that the image data follows the shorter table directly.
    gif.erase(13 + 6, 6);
    const std::optional<DecodedPicture> picture = DecodeGif(gif);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->argb, (std::vector<std::uint32_t>{Opaque(kColours[0]), Opaque(kColours[1]), 0xFF000000u,
                                                        0xFF000000u}));
    EXPECT_EQ(picture->damage, PictureDamage::Substituted);
}

} // namespace

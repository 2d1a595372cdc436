/*
 * Checks the three outcomes of DecodeBmp: a whole picture, a picture with black standing in for
 * bad palette indices, and no picture at all. The helpers build header fields and pixel data,
 * BmpFile joins them into a file in memory, and Grid spells out the expected pixels from the top
 * row down, whichever way the file stores them.
 */
#include "BmpDecoder.h"
#include "BmpFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr std::uint32_t kTransparent = 0;

const std::vector<std::uint32_t> kPalette{0x000010, 0x200000, 0x003000, 0x404040};

// A negative height makes the picture top-down. The palette is attached at every depth, 16 and 24
// bits included.
BmpFields Coded(std::uint32_t compression, std::uint16_t bits, std::int32_t width, std::int32_t height)
{
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = bits;
    fields.compression = compression;
    fields.palette = kPalette;
    fields.coloursUsed = std::uint32_t(kPalette.size());
    return fields;
}

// Appends byte by byte, so zero bytes are kept; a string built from a plain literal would end at
// the first one.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += char(value);
    return bytes;
}

// A grid drawn with letters: '0'..'3' palette entries, '.' transparent, 'k' the stand-in black.
std::vector<std::uint32_t> Grid(std::initializer_list<const char*> rows)
{
    // Rows are simply joined, so each must be as long as the picture is wide. Digits index
    // kPalette directly and must stay within 0 to 3.
    std::vector<std::uint32_t> pixels;
    for (const char* row : rows)
        for (const char* c = row; *c; ++c)
            pixels.push_back(*c == '.' ? kTransparent : *c == 'k' ? 0xFF000000u : 0xFF000000u | kPalette[*c - '0']);
    return pixels;
}

struct Coded8 {
    const char* name;
    BmpFields fields;
    std::string stream;
    std::vector<std::uint32_t> expected;
    PictureDamage damage;
};

// In the first stream, 2 1 draws "11" and 0 3 2 3 0 0 adds the literals "230" and a padding byte,
// which fills the bottom row. After the end of line, 1 2 draws "2", 0 2 2 1 jumps two right and
// one up to x 3, and 2 3 draws "33" there.
TEST(BmpDecode, RunLengthCodesFillRunsAndLeaveSkippedPixelsTransparent)
{
    const Coded8 cases[] = {
        {"RLE8 runs, literals, an end of line and a jump",
         Coded(1, 8, 5, 3),
         Bytes({2, 1, 0, 3, 2, 3, 0, 0, 0, 0, 1, 2, 0, 2, 2, 1, 2, 3, 0, 1}),
         Grid({"...33", "2....", "11230"}), PictureDamage::Whole},
        {"RLE4 runs of two colours, literal nibbles, an early end",
         Coded(2, 4, 5, 3),
         Bytes({5, 0x12, 0, 0, 0, 3, 0x30, 0x20, 0, 0, 0, 1}),
         Grid({".....", "302..", "12121"}), PictureDamage::Whole},
        {"RLE8 ending on its last line without an end marker",
         Coded(1, 8, 2, 2),
         Bytes({2, 3, 0, 0, 1, 2, 0, 0}),
         Grid({"2.", "33"}), PictureDamage::Whole},
        {"RLE8 top-down", Coded(1, 8, 2, -2), Bytes({2, 3, 0, 0, 1, 2, 0, 1}), Grid({"33", "2."}),
         PictureDamage::Whole},
        {"RLE8 index past the palette", Coded(1, 8, 3, 1), Bytes({1, 1, 2, 9, 0, 1}), Grid({"1kk"}),
         PictureDamage::Substituted},
    };
    for (const Coded8& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<DecodedPicture> picture = DecodeBmp(BmpFile(c.fields, c.stream));
        // The picture is dereferenced below, so an empty result has to end the test here.
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->argb, c.expected);
        EXPECT_EQ(picture->damage, c.damage);
    }
}

TEST(BmpDecode, IndicesPastAShortPaletteDrawBlackAndSaySo)
{
    // A core header whose palette stops after two of its 256 entries.
    BmpFields core = Coded(0, 8, 4, 1);
    core.headerSize = 12;
    core.coloursUsed = 0;
    core.palette.resize(2);
    // The second way to a short palette: the header itself declares two colours, though 4 bits can
    // index 16.
    BmpFields used = Coded(0, 4, 4, 1);
    used.coloursUsed = 2;
    used.palette.resize(2);
    for (const BmpFields& fields : {core, used}) {
        // Indices 0 and 1 exist and keep their colours; 2 and 15 lie past the end and turn black.
        const std::optional<DecodedPicture> picture = DecodeBmp(BmpFile(fields, BmpRows(fields, {0, 1, 2, 15})));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->argb, Grid({"01kk"}));
        EXPECT_EQ(picture->damage, PictureDamage::Substituted);
    }
}

// Works on a copy, so one base can serve many entries. The change is a plain function pointer, so
// a lambda passed here cannot capture.
BmpFields With(BmpFields fields, void (*change)(BmpFields&))
{
    change(fields);
    return fields;
}

TEST(BmpDecode, CutShortBrokenOrUnknownFilesAreRefused)
{
    const BmpFields rgb = Coded(0, 24, 3, 2);
    const std::string rows = BmpRows(rgb, {1, 2, 3, 4, 5, 6});
    const BmpFields rle8 = Coded(1, 8, 5, 2);
    const BmpFields rle4 = Coded(2, 4, 5, 2);
    BmpFields bitfields = Coded(3, 16, 2, 1);
    // Adjoining masks without overlap. The gap case also clears masks[1], because 0xF0F0 would
    // share bits with 0x07E0 and the gap would not be the only reason to refuse.
    bitfields.masks = {0xF800, 0x07E0, 0x001F, 0};
    const std::string twoPixels(4, '\x11');
    const std::string good = BmpFile(rgb, rows);
    std::string insideHeaders = good;
    // Byte 10 is the low byte of the pixel offset, and 20 falls just behind the 14-byte file
    // header.
    insideHeaders[10] = 20;

    // Keys must be unique, or an entry would be dropped silently. A row of three 24-bit pixels
    // takes 9 bytes padded to 12, so cutting 4 leaves the last row incomplete.
    const std::map<std::string, std::string> files = {
        {"the last row cut short", BmpFile(rgb, rows.substr(0, rows.size() - 4))},
        {"a row missing", BmpFile(rgb, rows.substr(0, rows.size() / 2))},
        {"headers cut short", good.substr(0, 30)},
        {"pixels said to start inside the headers", insideHeaders},
        {"RLE8 run past its row", BmpFile(rle8, Bytes({6, 1, 0, 1}))},
        {"RLE8 literal past its row", BmpFile(rle8, Bytes({2, 1, 0, 4, 1, 1, 1, 1, 0, 1}))},
        {"RLE8 jump past the picture", BmpFile(rle8, Bytes({0, 2, 1, 3, 0, 1}))},
        {"RLE8 pixels after the last row", BmpFile(rle8, Bytes({0, 0, 0, 0, 1, 1, 0, 1}))},
        {"RLE8 stream cut before its end", BmpFile(rle8, Bytes({5, 1, 0, 0, 2, 1}))},
        {"RLE8 literal cut short", BmpFile(rle8, Bytes({0, 5, 1, 2}))},
        {"RLE4 run past its row", BmpFile(rle4, Bytes({7, 0x11, 0, 1}))},
        {"RLE8 in a 4-bit picture", BmpFile(With(rle8, [](BmpFields& f) { f.bitCount = 4; }), Bytes({0, 1}))},
        {"two planes", BmpFile(With(rgb, [](BmpFields& f) { f.planes = 2; }), rows)},
        {"7 bits a pixel", BmpFile(With(rgb, [](BmpFields& f) { f.bitCount = 7; }), rows)},
        {"no width", BmpFile(With(rgb, [](BmpFields& f) { f.width = 0; }), rows)},
        {"no height", BmpFile(With(rgb, [](BmpFields& f) { f.height = 0; }), rows)},
        {"a billion pixels", BmpFile(With(rgb, [](BmpFields& f) { f.width = f.height = 40000; }), rows)},
        {"JPEG inside", BmpFile(With(rgb, [](BmpFields& f) { f.compression = 4; }), rows)},
        {"OS/2 Huffman coding", BmpFile(With(bitfields, [](BmpFields& f) { f.headerSize = 64; }), twoPixels)},
        {"a mask with a gap", BmpFile(With(bitfields, [](BmpFields& f) { f.masks[0] = 0xF0F0; f.masks[1] = 0; }), twoPixels)},
        {"masks sharing bits", BmpFile(With(bitfields, [](BmpFields& f) { f.masks[1] = 0x0FE0; }), twoPixels)},
        {"a mask past 16 bits", BmpFile(With(bitfields, [](BmpFields& f) { f.masks[2] = 0x1F0000; }), twoPixels)},
        {"an unknown header size", BmpFile(With(rgb, [](BmpFields& f) { f.headerSize = 200; }), rows)},
    };
    // The unaltered file must decode, or the refusals of files derived from it would prove
    // nothing.
    ASSERT_TRUE(DecodeBmp(good));
    for (const auto& [name, file] : files)
        EXPECT_FALSE(DecodeBmp(file)) << name;
}

} // namespace

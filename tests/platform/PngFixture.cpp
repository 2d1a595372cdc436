/*
 * Assembles PNG files byte by byte from given samples. PngFile has Scanlines lay the samples out
 * in rows, pass by pass when interlaced, with Row packing each one behind a filter byte; Stored
 * wraps the result in an uncompressed zlib stream, which is then split over IDAT chunks. Block and
 * chunk sizes are derived from the same count, and that is what makes the result of
 * PngCutAfterFirstData predictable.
 */
#include "PngFixture.h"

#include "TestSupport.h"

#include <algorithm>

namespace {

std::string BigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// The default covers grey and palette pictures, which have one sample per pixel.
int SamplesPerPixel(int colourType)
{
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

// Packs one row of samples, each of `bits`, preceded by filter type 0.
std::string Row(const std::vector<std::uint32_t>& samples, int bits)
{
    std::string row(1, '\0');
    if (bits >= 8) {
        for (std::uint32_t sample : samples)
            row += BigEndian(sample, bits / 8);
        return row;
    }
    // Starting at 8 makes the first sample open a new byte. Samples fill a byte from its high
    // bits: 2, 0, 1 at two bits each give 0x80, 0x80, 0x84. A sample must fit in `bits`, or it
    // would overwrite its neighbour.
    int used = 8;
    for (std::uint32_t sample : samples) {
        if (used == 8) {
            row += '\0';
            used = 0;
        }
        used += bits;
        row.back() = char(std::uint8_t(row.back()) | (sample << (8 - used)));
    }
    return row;
}

struct Pass {
    std::uint32_t x0, y0, dx, dy;
};

// `samples` must hold width * height * samples per pixel values; nothing here checks it. The seven
// passes are PNG's Adam7 order, and a plain picture is a single pass with steps of 1.
std::string Scanlines(const PngFields& fields, const std::vector<std::uint32_t>& samples)
{
    const std::size_t perPixel = std::size_t(SamplesPerPixel(fields.colourType));
    const std::vector<Pass> passes = fields.bInterlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    std::string data;
    for (const Pass& pass : passes)
        for (std::uint32_t y = pass.y0; y < fields.height; y += pass.dy) {
            std::vector<std::uint32_t> row;
            for (std::uint32_t x = pass.x0; x < fields.width; x += pass.dx)
                for (std::size_t s = 0; s < perPixel; ++s)
                    row.push_back(samples[(std::size_t(y) * fields.width + x) * perPixel + s]);
            // A pass without columns has no rows in the file, not even filter bytes. A picture 4
            // wide has none in the second pass, which starts at x = 4.
            if (!row.empty())
                data += Row(row, fields.bitDepth);
        }
    return data;
}

std::uint32_t Adler32(const std::string& data)
{
    std::uint32_t a = 1, b = 0;
    // Reading bytes as unsigned keeps values above 127 from being subtracted. For "a" both sums
    // end at 98, giving 0x00620062.
    for (unsigned char c : data) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// A zlib stream of stored blocks, each at most `blockBytes` long.
std::string Stored(const std::string& data, std::size_t blockBytes)
{
    std::string out("\x78\x01", 2);
    for (std::size_t at = 0; at < data.size(); at += blockBytes) {
        // Each block is a last-block flag, the length in little-endian order and its complement.
        // 130 bytes in blocks of 66 give 00 42 00 BD FF and then 01 40 00 BF FF. `blockBytes` must
        // be between 1 and 65535 for the length to fit and the loop to advance.
        const std::size_t length = std::min(blockBytes, data.size() - at);
        out += char(at + length == data.size() ? 1 : 0);
        out += char(length & 0xFF);
        out += char(length >> 8);
        out += char(~length & 0xFF);
        out += char((~length >> 8) & 0xFF);
        out += data.substr(at, length);
    }
    return out + BigEndian(Adler32(data), 4);
}

} // namespace

std::string PngFile(const PngFields& fields, const std::vector<std::uint32_t>& samples, int idatCount)
{
    const std::string header = BigEndian(fields.width, 4) + BigEndian(fields.height, 4) + char(fields.bitDepth)
                               + char(fields.colourType) + std::string(2, '\0') + char(fields.bInterlaced ? 1 : 0);
    const std::string scanlines = Scanlines(fields, samples);
    // For 130 bytes and two chunks the block size is 66, so the stream is 2 + 71 + 69 + 4 = 146
    // bytes and each chunk gets 73: the first ends exactly where the first block does. `idatCount`
    // must be at least 1.
    const std::string stream = Stored(scanlines, std::min<std::size_t>(65535, scanlines.size() / std::size_t(idatCount) + 1));
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + fields.beforeData;
    const std::size_t part = (stream.size() + std::size_t(idatCount) - 1) / std::size_t(idatCount);
    for (std::size_t at = 0; at < stream.size(); at += part)
        png += PngChunk("IDAT", stream.substr(at, part));
    return png + PngChunk("IEND", "");
}

std::string PngCutAfterFirstData(const std::string& png)
{
    // Takes the first "IDAT" anywhere in the bytes, so the file must have one and no earlier chunk
    // may contain those letters. The chunk's length stands in the four bytes before its type.
    const std::size_t idat = png.find("IDAT");
    const std::uint32_t length = (std::uint32_t(std::uint8_t(png[idat - 4])) << 24)
                                 | (std::uint32_t(std::uint8_t(png[idat - 3])) << 16)
                                 | (std::uint32_t(std::uint8_t(png[idat - 2])) << 8) | std::uint8_t(png[idat - 1]);
    return png.substr(0, idat + 4 + length + 4);
}

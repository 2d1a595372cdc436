/*
 * Turns rows of 32-bit pixels into a PNG file held in memory. The rows are cut into strips, each
 * strip is filtered and deflated on its own, and the pieces are joined in row order into one zlib
 * stream that is spread over IDAT chunks. Each thread reads the shared source and writes only to
 * its own strip, so no lock is needed. A single failed strip makes the whole result empty.
 */
#include "PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this many bytes of rows a strip is not worth a thread of its own.
constexpr std::size_t kLeastStripBytes = std::size_t(256) * 1024;
constexpr std::size_t kChunkBytes = std::size_t(1) << 20;
constexpr int kLevel = 4;
constexpr std::uint8_t kFilterUp = 2;

void PutBig32(std::string& out, std::uint32_t value)
{
    out += char(value >> 24);
    out += char(value >> 16);
    out += char(value >> 8);
    out += char(value);
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBig32(out, std::uint32_t(data.size()));
    // The CRC covers the type and the data but not the length, so it starts here.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + start);
    PutBig32(out, std::uint32_t(crc32(0, bytes, uInt(out.size() - start))));
}

// One row as its filter byte and channel bytes.
void FilterRow(const PngSource& source, int y, std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& out)
{
    const int channels = source.bAlpha ? 4 : 3;
    const std::uint32_t* row = source.pixels + std::size_t(y) * source.stride;
    raw.resize(std::size_t(source.width) * channels);
    std::uint8_t* to = raw.data();
    for (int x = 0; x < source.width; ++x) {
        const std::uint32_t p = row[x];
        *to++ = std::uint8_t(p >> 16);
        *to++ = std::uint8_t(p >> 8);
        *to++ = std::uint8_t(p);
        if (source.bAlpha)
            *to++ = std::uint8_t(p >> 24);
    }
    out.push_back(kFilterUp);
    const std::size_t start = out.size();
    out.insert(out.end(), raw.begin(), raw.end());
    // The row above the first one counts as zeros, so the raw bytes are already the filtered ones.
    if (y == 0)
        return;
    // Up against the previous row, recomputed so each strip stands alone.
    const std::uint32_t* above = row - source.stride;
    std::uint8_t* at = out.data() + start;
    // The subtraction wraps modulo 256, which the reader's addition undoes: 3 below a 5 is stored
    // as 254.
    for (int x = 0; x < source.width; ++x) {
        const std::uint32_t p = above[x];
        *at++ -= std::uint8_t(p >> 16);
        *at++ -= std::uint8_t(p >> 8);
        *at++ -= std::uint8_t(p);
        if (source.bAlpha)
            *at++ -= std::uint8_t(p >> 24);
    }
}

// Covers firstRow up to but not including endRow. The results count only once bOk is true; an
// early return from DeflateStrip leaves it false.
struct Strip {
    int firstRow = 0;
    int endRow = 0;
    bool bLast = false;
    std::string deflated;
    uLong adler = 1;
    uLong rawBytes = 0;
    bool bOk = false;
};

// The strip's filtered rows as raw deflate blocks; all but the last end on a
// byte boundary without closing the stream, so the strips can be joined.
void DeflateStrip(const PngSource& source, Strip& strip)
{
    std::vector<std::uint8_t> raw;
    std::vector<std::uint8_t> filtered;
    const std::size_t rowBytes = 1 + std::size_t(source.width) * (source.bAlpha ? 4 : 3);
    filtered.reserve(rowBytes * std::size_t(strip.endRow - strip.firstRow));
    for (int y = strip.firstRow; y < strip.endRow; ++y)
        FilterRow(source, y, raw, filtered);
    strip.rawBytes = uLong(filtered.size());
    strip.adler = adler32(1, filtered.data(), uInt(filtered.size()));

    z_stream stream{};
    // Negative window bits give raw deflate with no zlib header or checksum, since EncodePng
    // writes one of each around all strips together.
    if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    strip.deflated.resize(deflateBound(&stream, uLong(filtered.size())) + 16);
    stream.next_in = filtered.data();
    stream.avail_in = uInt(filtered.size());
    stream.next_out = reinterpret_cast<Bytef*>(strip.deflated.data());
    stream.avail_out = uInt(strip.deflated.size());
    const int result = deflate(&stream, strip.bLast ? Z_FINISH : Z_SYNC_FLUSH);
    // After a sync flush, a full output buffer could mean that bytes are still pending, so some
    // room must be left over.
    strip.bOk = strip.bLast ? result == Z_STREAM_END : result == Z_OK && stream.avail_in == 0 && stream.avail_out > 0;
    strip.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

std::vector<Strip> CutIntoStrips(const PngSource& source)
{
    const std::size_t rowBytes = 1 + std::size_t(source.width) * (source.bAlpha ? 4 : 3);
    const std::size_t total = rowBytes * std::size_t(source.height);
    // hardware_concurrency may return 0, which would put the upper bound of the clamp below its
    // lower one.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    // For example, 1000 x 1000 pixels with alpha make 4001000 bytes, enough for 15 strips; 8 cores
    // limit that to 8 strips of 125 rows.
    const std::size_t count = std::clamp<std::size_t>(total / kLeastStripBytes, 1, cores);
    // Rounded up, so there can be fewer strips than count but not more: 9 rows with a count of 4
    // give 3 strips of 3 rows.
    const int rowsEach = int((std::size_t(source.height) + count - 1) / count);
    std::vector<Strip> strips;
    for (int y = 0; y < source.height; y += rowsEach)
        strips.push_back(Strip{y, std::min(source.height, y + rowsEach), false, std::string(), 1, 0, false});
    strips.back().bLast = true;
    return strips;
}

} // namespace

std::string EncodePng(const PngSource& source)
{
    if (!source.pixels || source.width <= 0 || source.height <= 0 || source.stride < std::size_t(source.width))
        return std::string();
    std::vector<Strip> strips = CutIntoStrips(source);
    {
        // The threads join when this scope closes, before the strips are read below. The strips
        // vector must not grow meanwhile, as the helpers hold references into it.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < strips.size(); ++i) {
            try {
                helpers.emplace_back([&source, &strip = strips[i]] { DeflateStrip(source, strip); });
            } catch (const std::system_error&) {
                DeflateStrip(source, strips[i]);  // no thread to be had: this one does it
            }
        }
        DeflateStrip(source, strips.front());
    }

    std::string data;
    // The zlib header of a fast level, then the strips, then the checksum of all rows.
    data += char(0x78);
    data += char(0x01);
    uLong adler = 1;
    for (const Strip& strip : strips) {
        if (!strip.bOk)
            return std::string();
        data += strip.deflated;
        // Combines the checksums from their lengths without rereading the rows, which works only
        // in row order.
        adler = adler32_combine(adler, strip.adler, z_off_t(strip.rawBytes));
    }
    PutBig32(data, std::uint32_t(adler));

    std::string header;
    PutBig32(header, std::uint32_t(source.width));
    PutBig32(header, std::uint32_t(source.height));
    header += char(8);                        // bits per channel
    header += char(source.bAlpha ? 6 : 2);    // RGBA or RGB
    header.append(3, char(0));                // deflate, adaptive filters, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    for (std::size_t at = 0; at < data.size(); at += kChunkBytes)
        PutChunk(png, "IDAT", data.substr(at, kChunkBytes));
    PutChunk(png, "IEND", std::string());
    return png;
}

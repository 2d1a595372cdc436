// The PNG decoder on arbitrary bytes, every chunk's CRC made right first so
// that mutations reach the decoder rather than its checksum test. (The chunk
// walk in front of it is the picture target's.)

#include "FuzzDecoderCheck.h"
#include "PngDecoder.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// `count` bytes from `at` must lie inside the string, because neither is checked here. The table
// is built by the static's initialiser on the first call and reused by later ones.
std::uint32_t Crc32(const std::string& bytes, std::size_t at, std::size_t count)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = at; i < at + count; ++i)
        crc = table[(crc ^ std::uint8_t(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t BigEndian32(const std::string& bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16
           | std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

void FixCrcs(std::string& png)
{
    for (std::size_t at = 8; at + 12 <= png.size();) {
        // The loop condition keeps at + 12 within the file, so the subtraction below cannot wrap.
        // In a 33-byte file the chunk at 8 may hold 33 - 8 - 12 = 13 bytes; a longer claim ends
        // the walk and leaves the rest as it came.
        const std::uint32_t length = BigEndian32(png, at);
        if (length > png.size() - at - 12)
            return;
        // A PNG chunk's CRC covers its four type bytes and its data, but not the length field.
        const std::uint32_t crc = Crc32(png, at + 4, 4 + std::size_t(length));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + std::size_t(i)] = char(crc >> (24 - 8 * i));
        at += 12 + std::size_t(length);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string png(reinterpret_cast<const char*>(data), size);
    // Bytes 16 and 20 are where a leading IHDR keeps width and height. One factor is widened to 64
    // bits, since 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    if (png.size() >= 24 && std::uint64_t(BigEndian32(png, 16)) * BigEndian32(png, 20) > kFuzzedPixels)
        return 0;
    FixCrcs(png);
    CheckDecodedPicture(DecodePng(png));
    return 0;
}

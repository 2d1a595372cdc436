// The GIF decoder on arbitrary bytes.

#include "FuzzDecoderCheck.h"
#include "GifDecoder.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// The low byte comes first; the caller makes sure that at + 1 lies inside the data.
std::uint64_t Word(const std::uint8_t* data, std::size_t at) { return data[at] | data[at + 1] << 8; }

// The canvas the first frame asks for: the screen, grown to hold the frame.
std::uint64_t CanvasPixels(const std::uint8_t* data, std::size_t size)
{
    if (size < 13)
        return 0;
    std::uint64_t width = Word(data, 6), height = Word(data, 8);
    // When the top bit of byte 10 is set, a colour table follows the 13 header bytes: low bits of
    // 7 give 256 entries, or 768 bytes.
    std::size_t at = 13 + (data[10] & 0x80 ? 3 * (std::size_t(2) << (data[10] & 7)) : 0);
    // Skips extension blocks, each a run of length-prefixed pieces ended by a zero; at may pass
    // the end, so it is checked before each read.
    while (at < size && data[at] == 0x21) {
        at += 2;
        while (at < size && data[at])
            at += std::size_t(data[at]) + 1;
        ++at;
    }
    if (at + 9 <= size && data[at] == 0x2C) {
        width = std::max(width, Word(data, at + 1) + Word(data, at + 5));
        height = std::max(height, Word(data, at + 3) + Word(data, at + 7));
    }
    return width * height;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (CanvasPixels(data, size) > kFuzzedPixels)
        return 0;
    CheckDecodedPicture(DecodeGif(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}

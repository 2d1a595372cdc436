// The BMP reader on arbitrary bytes.

#include "BmpDecoder.h"
#include "BmpLayout.h"
#include "FuzzDecoderCheck.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    // Large pictures are turned away by their layout alone, before DecodeBmp runs; the 64-bit
    // product keeps big sides from wrapping in 32 bits.
    if (const auto layout = ReadBmpLayout(file); layout && std::uint64_t(layout->width) * layout->height > kFuzzedPixels)
        return 0;
    CheckDecodedPicture(DecodeBmp(file));
    return 0;
}

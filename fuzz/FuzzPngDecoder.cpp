// The PNG decoder on arbitrary bytes (the chunk walk before it is the picture target's).

#include "PngDecoder.h"
#include "FuzzDecoderCheck.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckDecodedPicture(DecodePng(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}

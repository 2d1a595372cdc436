// The GIF decoder on arbitrary bytes.

#include "GifDecoder.h"
#include "FuzzDecoderCheck.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckDecodedPicture(DecodeGif(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}

#pragma once

#include "DecodedPicture.h"

#include <optional>
#include <string_view>

// A BMP file of any header version (core/OS2, V3, V4, V5), 1 to 32 bits a pixel,
// uncompressed, bitfields or RLE8/RLE4. Nothing for a file cut short, with a
// broken run or of a kind it does not read.
std::optional<DecodedPicture> DecodeBmp(std::string_view file);

#pragma once

#include "ChannelMask.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class BmpPixelCoding { Indexed, Rle8, Rle4, Masked, Bgr24 };

// What a BMP's headers say about its pixels, checked against the file.
struct BmpLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool bTopDown = false;
    int bitCount = 0;
    BmpPixelCoding coding = BmpPixelCoding::Indexed;
    PixelMasks masks;
    // Opaque 0xFFRRGGBB; may be shorter than the indices can reach.
    std::vector<std::uint32_t> palette;
    std::size_t pixelOffset = 0;
};

// Nothing for a file whose headers are cut short, contradict the file or name
// a kind of BMP the decoder does not read.
std::optional<BmpLayout> ReadBmpLayout(std::string_view file);

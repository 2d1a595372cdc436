#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Pixels as 32-bit words 0xAARRGGBB, not premultiplied, `stride` words from one row to the next.
struct PngSource {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    bool bAlpha = false;  // otherwise the alpha byte is ignored and the file has none
};

// A whole PNG file of the pixels. Built for speed: one fixed filter and a fast
// compression level, the rows deflated in strips on several cores when the
// picture is large enough to gain from it. Empty when there is nothing to encode.
std::string EncodePng(const PngSource& source);

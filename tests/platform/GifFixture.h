#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A one-image GIF written with giflib's encoder.
struct GifFields {
    int canvasWidth = 0;
    int canvasHeight = 0;
    std::vector<std::uint32_t> colours;  // 0xRRGGBB, a power of two of them
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool bInterlaced = false;
    int transparent = -1;
    bool bSecondFrame = false;  // an opaque second image over the whole canvas
};

// `indices` holds the first image's pixels, rows from the top.
std::string GifFile(const GifFields& fields, const std::vector<std::uint8_t>& indices);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A PNG written byte by byte: deflate's stored blocks, no filtering, so every
// sample in the file is the one the test gave.
struct PngFields {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 8;
    int colourType = 2;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool bInterlaced = false;
    std::string beforeData;  // whole chunks between the header and the pixels (PLTE, tRNS)
};

// `samples` holds each pixel's samples in file order, rows from the top; 16-bit
// samples as values, not bytes. `idatCount` splits the pixels over that many chunks.
std::string PngFile(const PngFields& fields, const std::vector<std::uint32_t>& samples, int idatCount = 1);

// The file up to and including its first pixel chunk, as a download cut short at a chunk's end.
std::string PngCutAfterFirstData(const std::string& png);

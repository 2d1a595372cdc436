#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What goes into a BMP file written byte by byte, as a tool might save it.
struct BmpFields {
    std::uint32_t headerSize = 40;  // 12 core, 16 to 64 OS/2, 40, 52, 56, 108, 124
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: rows from the top
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;  // 0 RGB, 1 RLE8, 2 RLE4, 3 bitfields, 6 alpha bitfields
    std::uint32_t coloursUsed = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    std::vector<std::uint32_t> palette;    // 0xRRGGBB
};

// The whole file: headers, masks where the header lacks them, palette, then `pixels`.
std::string BmpFile(const BmpFields& fields, const std::string& pixels);

// Rows of raw pixel values (indices or packed pixels), given from the top,
// written in the file's row order and padded to 32 bits.
std::string BmpRows(const BmpFields& fields, const std::vector<std::uint32_t>& values);

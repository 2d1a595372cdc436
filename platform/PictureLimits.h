#pragma once

#include <cstdint>

// No theme picture comes near these; a file above either is refused before
// anything is allocated for its pixels.
constexpr std::uint64_t kMaxPictureFileBytes = std::uint64_t(16) * 1024 * 1024;
// 64 MB of 32-bit pixels.
constexpr std::uint64_t kMaxPicturePixels = std::uint64_t(16) * 1024 * 1024;

inline bool PixelCountAllowed(std::uint64_t width, std::uint64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPicturePixels && height <= kMaxPicturePixels
           && width * height <= kMaxPicturePixels;
}

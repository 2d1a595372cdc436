#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads of little-endian fields; the caller has checked that the bytes are there.
inline std::uint32_t LittleEndian16(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) | (std::uint32_t(std::uint8_t(bytes[at + 1])) << 8);
}

inline std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    return LittleEndian16(bytes, at) | (LittleEndian16(bytes, at + 2) << 16);
}

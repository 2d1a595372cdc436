#include "PngChunks.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kTypeBytes = 4;
constexpr std::size_t kCrcBytes = 4;
// The format caps a chunk at 2^31 - 1 bytes.
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;

// Chunks whose payload the decoder buffers whole or inflates, and that carry no pixels.
constexpr std::array<std::string_view, 4> kDroppedChunks = {"tEXt", "zTXt", "iTXt", "iCCP"};

std::uint32_t BigEndian32(std::string_view bytes)
{
    return (std::uint32_t(std::uint8_t(bytes[0])) << 24) | (std::uint32_t(std::uint8_t(bytes[1])) << 16)
           | (std::uint32_t(std::uint8_t(bytes[2])) << 8) | std::uint32_t(std::uint8_t(bytes[3]));
}

bool IsDropped(std::string_view type)
{
    for (std::string_view dropped : kDroppedChunks) {
        if (type == dropped)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> BoundedPngBytes(std::string_view bytes)
{
    if (bytes.substr(0, kSignature.size()) != kSignature)
        return std::string(bytes);

    std::string kept(kSignature);
    std::size_t at = kSignature.size();
    while (at < bytes.size()) {
        // A file may stop anywhere after its last whole chunk; the decoder
        // decides what a truncated file gives.
        if (bytes.size() - at < kLengthBytes + kTypeBytes)
            break;
        const std::uint32_t length = BigEndian32(bytes.substr(at, kLengthBytes));
        const std::string_view type = bytes.substr(at + kLengthBytes, kTypeBytes);
        const std::size_t rest = bytes.size() - at - kLengthBytes - kTypeBytes;
        if (length > kMaxChunkLength || length > rest)
            return std::nullopt;
        const std::size_t whole = kLengthBytes + kTypeBytes + std::size_t(length) + kCrcBytes;
        const std::string_view chunk = bytes.substr(at, whole);
        if (!IsDropped(type))
            kept += chunk;
        at += chunk.size();
        if (type == "IEND")
            break;
    }
    return kept;
}

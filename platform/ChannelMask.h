#pragma once

#include <array>
#include <cstdint>
#include <optional>

// One colour or alpha channel of a bitfield pixel: its bits, read and scaled
// so that the channel's top value gives 255.
class ChannelMask {
public:
    // Nothing for a mask whose bits are not one contiguous run.
    static std::optional<ChannelMask> From(std::uint32_t mask);

    std::uint32_t Mask() const { return m_mask; }
    bool Present() const { return m_mask != 0; }
    // A missing channel reads as 0.
    std::uint32_t Read(std::uint32_t pixel) const
    {
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        return m_bits <= 8 ? m_small[value] : Scaled(value);
    }

private:
    std::uint32_t Scaled(std::uint32_t value) const;

    std::uint32_t m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
    std::array<std::uint8_t, 256> m_small{};
};

// The four masks of a bitfield picture, checked together.
struct PixelMasks {
    ChannelMask red, green, blue, alpha;
    // 0xAARRGGBB; opaque when the picture has no alpha mask.
    std::uint32_t Argb(std::uint32_t pixel) const
    {
        const std::uint32_t a = alpha.Present() ? alpha.Read(pixel) : 0xFF;
        return (a << 24) | (red.Read(pixel) << 16) | (green.Read(pixel) << 8) | blue.Read(pixel);
    }
};

// Nothing when a mask is not contiguous, reaches past `bitCount` bits or
// shares bits with another.
std::optional<PixelMasks> MasksFor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha,
                                   int bitCount);

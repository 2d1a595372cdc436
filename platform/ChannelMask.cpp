/*
 * Turns channel masks into a shift, a bit count and a table that scales channel values to 8 bits.
 * MasksFor checks the four masks against the pixel size and each other, then builds the channels
 * through ChannelMask::From. Channels of up to 8 bits get their table here; wider ones are
 * computed at each read.
 */
#include "ChannelMask.h"

namespace {

std::uint64_t TopValue(int bits) { return (std::uint64_t(1) << bits) - 1; }

// Rounded, so 0 and the top value land on 0 and 255 and the steps between are even.
std::uint32_t ScaleTo8Bits(std::uint64_t value, int bits)
{
    const std::uint64_t top = TopValue(bits);
    // For 5 bits, value 16 gives (4080 + 15) / 31 = 132.
    return std::uint32_t((value * 255 + top / 2) / top);
}

} // namespace

std::optional<ChannelMask> ChannelMask::From(std::uint32_t mask)
{
    ChannelMask channel;
    channel.m_mask = mask;
    // A zero mask has no set bit to stop the shift loop below, which would never end.
    if (mask == 0)
        return channel;
    while (!(mask & 1)) {
        mask >>= 1;
        ++channel.m_shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++channel.m_bits;
    }
    if (mask != 0)
        return std::nullopt;
    if (channel.m_bits <= 8)
        for (std::uint32_t value = 0; value <= TopValue(channel.m_bits); ++value)
            channel.m_small[value] = std::uint8_t(ScaleTo8Bits(value, channel.m_bits));
    return channel;
}

std::uint32_t ChannelMask::Scaled(std::uint32_t value) const { return ScaleTo8Bits(value, m_bits); }

std::optional<PixelMasks> MasksFor(std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha,
                                   int bitCount)
{
    // Computed in 64 bits so that a bitCount of 32 can be shifted.
    const std::uint64_t within = (std::uint64_t(1) << bitCount) - 1;
    std::uint32_t seen = 0;
    for (std::uint32_t mask : {red, green, blue, alpha}) {
        if ((mask & ~within) || (mask & seen))
            return std::nullopt;
        seen |= mask;
    }
    const auto r = ChannelMask::From(red);
    const auto g = ChannelMask::From(green);
    const auto b = ChannelMask::From(blue);
    const auto a = ChannelMask::From(alpha);
    if (!r || !g || !b || !a)
        return std::nullopt;
    return PixelMasks{*r, *g, *b, *a};
}

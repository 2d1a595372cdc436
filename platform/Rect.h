#pragma once

#include "Wrap32.h"

#include <cstdint>

// A rectangle in pane pixels; right and bottom are exclusive.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Wrapping, as on the handset: an absurd theme value gives a wrapped size, not undefined behaviour.
    constexpr std::int32_t Width() const { return WrapSub(right, left); }
    constexpr std::int32_t Height() const { return WrapSub(bottom, top); }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Surface colour: 24 bits with red in the low byte.
using Colour = std::uint32_t;

constexpr Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour(red) | (Colour(green) << 8) | (Colour(blue) << 16);
}

#pragma once

#include "PictureDamage.h"

#include <cstdint>
#include <vector>

// Straight (not premultiplied) 0xAARRGGBB pixels, rows from the top.
struct DecodedPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint32_t> argb;
    PictureDamage damage = PictureDamage::Whole;
};

// What an index outside the palette draws.
constexpr std::uint32_t kMissingPaletteColour = 0xFF000000;

// Partly outranks Substituted: the more a designer should know.
inline void NoteDamage(DecodedPicture& picture, PictureDamage damage)
{
    if (damage == PictureDamage::Partly || picture.damage == PictureDamage::Whole)
        picture.damage = damage;
}

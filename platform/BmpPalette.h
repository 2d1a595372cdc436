#pragma once

#include "DecodedPicture.h"

#include <cstdint>
#include <vector>

// The colour of a palette index; one the palette lacks is noted and drawn in
// the stand-in colour.
inline std::uint32_t PaletteColour(const std::vector<std::uint32_t>& palette, std::uint32_t index,
                                   DecodedPicture& picture)
{
    if (index < palette.size())
        return palette[index];
    NoteDamage(picture, PictureDamage::Substituted);
    return kMissingPaletteColour;
}

#pragma once

#include "DecodedPicture.h"
#include "PictureLimits.h"

#include <cstdlib>
#include <optional>

// What every decoded picture must be, whatever the bytes: a size within the
// limits and exactly one value for each pixel. The values are read, so that
// memory checkers see any the decoder left unset.
inline void CheckDecodedPicture(const std::optional<DecodedPicture>& picture)
{
    if (!picture)
        return;
    if (!PixelCountAllowed(picture->width, picture->height)
        || picture->argb.size() != std::size_t(picture->width) * picture->height)
        std::abort();
    std::uint32_t mixed = 0;
    for (std::uint32_t pixel : picture->argb)
        mixed ^= pixel;
    volatile std::uint32_t sink = mixed;
    (void)sink;
}

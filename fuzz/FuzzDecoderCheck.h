#pragma once

#include "DecodedPicture.h"
#include "PictureLimits.h"

#include <cstdlib>
#include <optional>

// What every decoded picture must be, whatever the bytes: a size within the
// limits and exactly one value for each pixel. (Unset values are valgrind's
// to find; reading them all here would slow each run by half.)
// Pictures over a million pixels are left to the unit tests: zeroing up to
// 64 MB under the sanitizers costs as much as a thousand small inputs.
constexpr std::uint64_t kFuzzedPixels = 1 << 20;

inline void CheckDecodedPicture(const std::optional<DecodedPicture>& picture)
{
    if (!picture)
        return;
    if (!PixelCountAllowed(picture->width, picture->height)
        || picture->argb.size() != std::size_t(picture->width) * picture->height)
        std::abort();
}

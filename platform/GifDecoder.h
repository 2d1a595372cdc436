#pragma once

#include "DecodedPicture.h"

#include <optional>
#include <string_view>

// The first image of a GIF as a browser shows it at time 0: on a transparent
// canvas of the file's screen size (grown to hold the image), its transparent
// colour kept. Rows after a break in the data stay transparent (damage Partly);
// nothing when no row decodes.
std::optional<DecodedPicture> DecodeGif(std::string_view file);

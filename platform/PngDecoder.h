#pragma once

#include "DecodedPicture.h"

#include <optional>
#include <string_view>

// Any PNG colour type and depth, its transparency (tRNS) applied, no gamma.
// A file whose pixel data breaks off keeps the rows before the break
// (damage Partly); nothing when not even the first row decodes.
std::optional<DecodedPicture> DecodePng(std::string_view file);

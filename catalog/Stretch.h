#pragma once

#include "PictureTable.h"

// The directions in which a picture is stretched to an extent that follows the layout (an ini
// value or another picture) rather than its own size. Its size counts only in the other ones.
enum StretchAxes : unsigned { kNotStretched = 0, kWidthStretched = 1, kHeightStretched = 2, kBothStretched = 3 };

StretchAxes StretchOf(const ThemePicture& picture);

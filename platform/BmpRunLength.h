#pragma once

#include "BmpLayout.h"
#include "DecodedPicture.h"

#include <string_view>

// Fills `picture` (sized, transparent) from an RLE8 or RLE4 stream; pixels the
// stream skips stay transparent. False for a run past its row or the picture,
// or a stream that stops before its end. With no picture the stream is only
// checked, so that a broken one is refused before its pixels are allocated.
bool DecodeBmpRuns(std::string_view stream, const BmpLayout& layout, DecodedPicture* picture);

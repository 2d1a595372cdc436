#pragma once

#include "Font.h"

#include <string>

struct TextExtent {
    int width = 0;
    int height = 0;
};

// The box one line of text takes when written at a point on a fresh surface,
// in its default font.
TextExtent MeasureSurfaceText(const std::string& text);
// The same in `font`.
TextExtent MeasureText(const std::string& text, const FontSpec& font);

// `text` as it is when it measures at most `maxWidth`, otherwise its start and
// its end with "…" between them, as much of both as fits.
std::string ElideSurfaceTextInMiddle(const std::string& text, int maxWidth);

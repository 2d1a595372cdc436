#pragma once

#include <string>

struct TextExtent {
    int width = 0;
    int height = 0;
};

// The box one line of text takes when written at a point on a fresh surface,
// in its default font.
TextExtent MeasureSurfaceText(const std::string& text);

#pragma once

#include "Image.h"
#include "Rect.h"

#include <optional>
#include <string>
#include <vector>

// One thing a paint put on the pane, as the drawing surface saw it.
struct DrawnElement {
    enum class Kind { Picture, Text, Fill };
    Kind kind = Kind::Picture;
    // A picture: the image as drawn (empty when its lookup found nothing); its
    // theme id, or empty for a picture the program loads by path.
    Image picture;
    std::string themeId;
    Rect rect;                  // where it was drawn; a missing picture drawn at its own size is empty
    std::optional<Rect> clip;   // what the surface was limited to
    std::string text;
    const char* fontSection = nullptr;  // the theme font style the text was written in
    Colour colour = 0;          // a fill's colour
};

using ElementLog = std::vector<DrawnElement>;

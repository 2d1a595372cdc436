#pragma once

#include "Font.h"
#include "Rect.h"

#include <optional>
#include <string>

class Image;

enum TextFormat { TextFormatLeft = 0, TextFormatCentre = 1 };

// A drawing surface in pane coordinates. A new surface has the default font,
// black text and an opaque white text background.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual void DrawText(const std::string& text, const Rect& rect, int format) = 0;
    // Selecting an empty font changes nothing.
    virtual void SelectFont(const Font& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void SetTransparentBackground() = 0;
    virtual void FillSolidRect(const Rect& rect, Colour colour) = 0;
    // White fill with a one-pixel black outline.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // Called by Image::Draw with a non-empty picture and a resolved target.
    virtual void DrawPicture(const Image& image, const Rect& target) = 0;
    // Called by Image::Draw with an empty picture a theme lookup found nothing for; draws nothing.
    virtual void DrawMissingPicture(const Image& /*image*/, const Rect& /*target*/) {}
    // Limits later operations to `clip` on top of the surface's own region;
    // nullopt lifts that limit again.
    virtual void ClipTo(const std::optional<Rect>& clip) = 0;
};

#pragma once

#include "PictureDamage.h"
#include "Rect.h"

#include <cstdint>
#include <memory>
#include <string>

class QImage;
class Surface;

// A picture held by value; empty until a load succeeds.
class Image {
public:
    // Loads with the format decided from the content. The image is emptied
    // first, so a failed load leaves it empty.
    bool Load(const std::string& path, int format = 0);
    void Clear();

    std::uint32_t GetWidth() const;
    std::uint32_t GetHeight() const;
    bool IsEmpty() const { return !m_pixels; }
    // Whether the file drew whole; a damaged file is drawn as far as it goes.
    PictureDamage Damage() const;

    // Draws at (left, top) scaled to the rectangle's size; a negative width or
    // height stands for the picture's own, a zero one draws nothing.
    void Draw(Surface& surface, const Rect& rect) const;
    // At natural size with the top-left corner at (x, y).
    void Draw(Surface& surface, int x, int y) const;

    // The path as the caller gave it to the last successful load.
    const std::string& Source() const { return m_source; }
    // The decoded pixels for the drawing surface; null when empty.
    const QImage* Pixels() const { return m_pixels.get(); }

    // The theme id a lookup loaded (or failed to load) this image for; a
    // surface that records its elements names the picture by it.
    void SetThemeId(std::string id) { m_themeId = std::move(id); }
    const std::string& ThemeId() const { return m_themeId; }

    // Whether the picture, drawn into `target`, leaves pane point (x, y) not fully transparent.
    bool CoversAt(const Rect& target, int x, int y) const;

private:
    std::shared_ptr<const QImage> m_pixels;
    std::string m_source;
    std::string m_themeId;
};

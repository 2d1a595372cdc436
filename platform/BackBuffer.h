#pragma once

#include "DrawnElement.h"
#include "Rect.h"
#include "Surface.h"

#include <memory>
#include <string>

class QImage;
class SharedPainter;

// The pixels of a pane. Surfaces opened on it draw straight into it, and must
// close before it goes.
class BackBuffer {
public:
    BackBuffer(int width, int height);
    ~BackBuffer();
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    int Width() const;
    int Height() const;
    // Keeps what fits, fills the rest white.
    void Resize(int width, int height);

    // A surface on the buffer, clipped to `clip` when given.
    std::unique_ptr<Surface> OpenSurface(const Rect* clip = nullptr);
    void Fill(const Rect& rect, Colour colour);
    // Diagonal lines and a one-pixel outline in `colour` over `rect`, the rest left as it is.
    void Hatch(const Rect& rect, Colour colour);
    // While set, surfaces on the buffer append every element they draw to `log`; null stops it.
    void RecordElements(ElementLog* log);

    Colour PixelAt(int x, int y) const;
    bool SavePng(const std::string& path) const;

    const QImage& Pixels() const;

private:
    std::unique_ptr<QImage> m_image;
    std::unique_ptr<SharedPainter> m_painter;
};

#pragma once

#include "Rect.h"
#include "Surface.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// What the preview view asks of the window it lives in.
class ViewHost {
public:
    virtual ~ViewHost() = default;

    // A surface drawing straight into the pane, not limited to any region.
    virtual std::unique_ptr<Surface> OpenWindowSurface() = 0;
    // Schedules a repaint; requests made before the paint are coalesced.
    virtual void InvalidateRect(const Rect& rect, bool bErase) = 0;
    virtual void Invalidate(bool bErase) = 0;
    // The message pane of the main window's status bar.
    virtual void SetStatusText(const std::string& text) = 0;

    // While set, every window surface opened is limited to this rectangle.
    void SetWindowClip(const std::optional<Rect>& clip) { m_windowClip = clip; }

protected:
    // What each host's OpenWindowSurface hands out.
    std::unique_ptr<Surface> WithWindowClip(std::unique_ptr<Surface> surface) const
    {
        if (m_windowClip)
            surface->ClipTo(m_windowClip);
        return surface;
    }

private:
    std::optional<Rect> m_windowClip;
};

// The draw hook a host calls with the paint surface.
using PaintHandler = std::function<void(Surface& paintSurface)>;

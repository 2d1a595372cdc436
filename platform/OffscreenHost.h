#pragma once

#include "BackBuffer.h"
#include "ViewHost.h"

#include <optional>

// A host without a window: a back buffer and the repaint bookkeeping of one.
class OffscreenHost final : public ViewHost {
public:
    OffscreenHost(int width, int height);

    void SetPaintHandler(PaintHandler handler) { m_onPaint = std::move(handler); }

    std::unique_ptr<Surface> OpenWindowSurface() override;
    void InvalidateRect(const Rect& rect, bool bErase) override;
    void Invalidate(bool bErase) override;
    void SetStatusText(const std::string& text) override { m_strStatus = text; }

    // Paints the pending region, if any, through the paint handler.
    bool PaintPending();
    bool IsDirty() const { return m_dirty.has_value(); }

    BackBuffer& Buffer() { return m_buffer; }
    const std::string& StatusText() const { return m_strStatus; }

private:
    BackBuffer m_buffer;
    PaintHandler m_onPaint;
    std::optional<Rect> m_dirty;
    bool m_bErase = false;
    std::string m_strStatus;
};

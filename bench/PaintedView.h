#pragma once

#include "LumvexView.h"
#include "OffscreenHost.h"

// A view in an offscreen host the size of its pane, painting on request.
struct PaintedView {
    OffscreenHost host{1, 1};
    CLumvexView view{host};

    PaintedView()
    {
        const Rect extent = view.PaneExtent();
        host.Buffer().Resize(extent.Width(), extent.Height());
        host.SetPaintHandler([this](Surface& surface) { view.OnDraw(surface); });
    }
    PaintedView(const PaintedView&) = delete;
    PaintedView& operator=(const PaintedView&) = delete;

    void Paint()
    {
        host.Invalidate(false);
        host.PaintPending();
    }
};

#pragma once

#include "BackBuffer.h"
#include "Image.h"
#include "ViewHost.h"

#include <functional>
#include <memory>
#include <vector>

class CLumvexView;

// One paint of a view, recorded as it draws into a back buffer and replayed
// from the pictures it already decoded: the cost of compositing alone.
class DrawListHost final : public ViewHost {
public:
    explicit DrawListHost(BackBuffer& buffer) : m_buffer(buffer) {}

    // Paints the whole pane once, keeping every operation in order.
    void Record(CLumvexView& view);
    // Draws the recorded operations again, each on a surface of its own as before.
    void Replay();
    std::size_t OperationCount() const { return m_ops.size(); }

    std::unique_ptr<Surface> OpenWindowSurface() override;
    void InvalidateRect(const Rect&, bool) override {}
    void Invalidate(bool) override {}
    void SetStatusText(const std::string&) override {}

private:
    struct Op {
        int surface;
        std::function<void(Surface&)> draw;
    };
    std::unique_ptr<Surface> Recorder(std::unique_ptr<Surface> target);

    BackBuffer& m_buffer;
    bool m_bRecording = false;
    int m_nSurfaces = 0;
    std::vector<Op> m_ops;
};

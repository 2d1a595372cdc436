/*
 * Records one paint of a view as a list of closures and plays it back without the view. While
 * Record runs, each surface is wrapped in a TeeSurface that draws at once and also hands the
 * operation to m_ops with its surface's number. Replay opens the same number of surfaces and runs
 * the list in its old order.
 */
#include "DrawList.h"

#include "LumvexView.h"

namespace {

// Draws on its target and tells each operation, with its arguments kept, to `keep`.
class TeeSurface final : public Surface {
public:
    using Keep = std::function<void(std::function<void(Surface&)>)>;
    TeeSurface(std::unique_ptr<Surface> target, Keep keep) : m_target(std::move(target)), m_keep(std::move(keep)) {}

    void TextOut(int x, int y, const std::string& text) override
    {
        // Captured by value, here and below, because the closure outlives the caller's arguments.
        Do([=](Surface& s) { s.TextOut(x, y, text); });
    }
    void DrawText(const std::string& text, const Rect& rect, int format) override
    {
        Do([=](Surface& s) { s.DrawText(text, rect, format); });
    }
    void SelectFont(const Font& font) override
    {
        Do([=](Surface& s) { s.SelectFont(font); });
    }
    void SetTextColour(Colour colour) override
    {
        Do([=](Surface& s) { s.SetTextColour(colour); });
    }
    void SetTransparentBackground() override
    {
        Do([](Surface& s) { s.SetTransparentBackground(); });
    }
    void FillSolidRect(const Rect& rect, Colour colour) override
    {
        Do([=](Surface& s) { s.FillSolidRect(rect, colour); });
    }
    void Rectangle(int x1, int y1, int x2, int y2) override
    {
        Do([=](Surface& s) { s.Rectangle(x1, y1, x2, y2); });
    }
    void DrawPicture(const Image& image, const Rect& target) override
    {
        // The copy shares the decoded pixels.
        Do([image, target](Surface& s) { s.DrawPicture(image, target); });
    }
    void ClipTo(const std::optional<Rect>& clip) override
    {
        Do([=](Surface& s) { s.ClipTo(clip); });
    }

private:
    void Do(std::function<void(Surface&)> op)
    {
        // Drawn first, then moved into the list; the other way round would call an emptied
        // function.
        op(*m_target);
        m_keep(std::move(op));
    }

    std::unique_ptr<Surface> m_target;
    Keep m_keep;
};

} // namespace

std::unique_ptr<Surface> DrawListHost::Recorder(std::unique_ptr<Surface> target)
{
    const int surface = m_nSurfaces++;
    // The closure holds `this`, so a recorder must not outlive the host. It adds to m_ops whenever
    // it is drawn on, even after m_bRecording is off.
    return std::make_unique<TeeSurface>(std::move(target), [this, surface](std::function<void(Surface&)> op) {
        m_ops.push_back(Op{surface, std::move(op)});
    });
}

void DrawListHost::Record(CLumvexView& view)
{
    m_ops.clear();
    m_nSurfaces = 0;
    // Set before OnDraw, so that window surfaces the view opens through this host while drawing
    // are recorded too.
    m_bRecording = true;
    auto paintSurface = Recorder(m_buffer.OpenSurface());
    view.OnDraw(*paintSurface);
    m_bRecording = false;
}

void DrawListHost::Replay()
{
    // All surfaces are opened up front and kept to the end, so a font, colour or clip set on one
    // still holds for its later operations, even when other surfaces draw in between.
    std::vector<std::unique_ptr<Surface>> surfaces;
    surfaces.reserve(std::size_t(m_nSurfaces));
    for (int i = 0; i < m_nSurfaces; ++i)
        surfaces.push_back(m_buffer.OpenSurface());
    for (const Op& op : m_ops)
        op.draw(*surfaces[std::size_t(op.surface)]);
}

std::unique_ptr<Surface> DrawListHost::OpenWindowSurface()
{
    auto surface = m_buffer.OpenSurface();
    // Outside Record the surface is handed out bare, so ordinary drawing adds nothing to the list.
    return m_bRecording ? Recorder(std::move(surface)) : std::move(surface);
}

/*
 * Gathers invalidated areas into one pending rectangle and paints them in a single call to the
 * handler, drawing into a memory buffer.
 */
#include "OffscreenHost.h"

#include "FileIdentity.h"

#include <algorithm>

OffscreenHost::OffscreenHost(int width, int height) : m_buffer(width, height) {}

std::unique_ptr<Surface> OffscreenHost::OpenWindowSurface() { return WithWindowClip(m_buffer.OpenSurface()); }

void OffscreenHost::InvalidateRect(const Rect& rect, bool bErase)
{
    const Rect pane{0, 0, m_buffer.Width(), m_buffer.Height()};
    const Rect clipped{std::max(rect.left, pane.left), std::max(rect.top, pane.top),
                       std::min(rect.right, pane.right), std::min(rect.bottom, pane.bottom)};
    // An area wholly outside the buffer leaves nothing pending, and its erase request is dropped
    // with it.
    if (clipped.IsEmpty())
        return;
    if (m_dirty) {
        // 0,0,10,10 joined with 20,20,30,30 pends 0,0,30,30, the gap included.
        m_dirty = Rect{std::min(m_dirty->left, clipped.left), std::min(m_dirty->top, clipped.top),
                       std::max(m_dirty->right, clipped.right), std::max(m_dirty->bottom, clipped.bottom)};
    } else {
        m_dirty = clipped;
    }
    m_bErase = m_bErase || bErase;
}

void OffscreenHost::Invalidate(bool bErase) { InvalidateRect(Rect{0, 0, m_buffer.Width(), m_buffer.Height()}, bErase); }

bool OffscreenHost::PaintPending()
{
    if (!m_dirty)
        return false;
    const Rect region = *m_dirty;
    const bool erase = m_bErase;
    // Reset before the handler runs, so an area it invalidates stays pending for the next call.
    m_dirty.reset();
    m_bErase = false;
    if (erase)
        m_buffer.Fill(region, MakeColour(255, 255, 255));
    if (m_onPaint) {
        const IdentityRound round;
        auto surface = m_buffer.OpenSurface(&region);
        m_onPaint(*surface);
    }
    return true;
}

/*
 * Decides whether a point lies strictly inside a rectangle, and builds the display's rectangle for
 * repaints.
 */
#include "LumvexView.h"

// Edges miss: from 0 to 120, 1 to 119 hit. An empty rectangle is never hit.
bool CLumvexView::HitTest(int x, int y, const Rect& rect) const
{
    return rect.left < x && x < rect.right && rect.top < y && y < rect.bottom;
}

Rect CLumvexView::DisplayRect() const
{
    return Rect{m_nScreenLeft, m_nScreenTop, m_nScreenLeft + kDisplayWidth, m_nScreenTop + kDisplayHeight};
}

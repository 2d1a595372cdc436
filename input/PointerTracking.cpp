/*
 * Follows the pointer and moves the highlight to the item under it. An open option menu takes the
 * moves for itself; otherwise the screen's table row picks icons, list rows or nothing. The
 * hovered item is kept as a copy, which the press and release code reads later, and leaving an
 * item does not clear it.
 */
#include "LumvexView.h"

#include "ScreenItems.h"

#include <cstdio>
#include <iterator>

void CLumvexView::OnMouseMove(int x, int y)
{
    char text[40];
    // Two values of -2147483648 need 31 characters and the terminator, so 40 bytes are enough.
    std::snprintf(text, sizeof text, "X = %d Y = %d", x, y);
    m_host.SetStatusText(text);

    if (m_bOptionMenu) {
        TrackOptionEntries(x, y);
        return;
    }
    switch (ScreenItemsFor(m_nScreen).tracked) {
    case TrackedItems::MenuIcons: TrackMenuItems(x, y); break;
    case TrackedItems::ListRows: TrackListRows(x, y); break;
    case TrackedItems::None: break;
    }
}

void CLumvexView::TrackOptionEntries(int x, int y)
{
    // The count may exceed the array, so both limits are needed.
    for (int i = 0; i < m_nOptionCount && i < int(std::size(m_aOptionItems)); ++i) {
        if (!HitTest(x, y, m_aOptionItems[i].rect))
            continue;
        // An emptied m_curOption contains no point, so the first hover after a reset takes effect.
        if (!HitTest(x, y, m_curOption.rect)) {
            m_curOption = m_aOptionItems[i];
            // Any repaint redraws the whole display, and with it the new highlight.
            m_host.InvalidateRect(m_rcFocus, true);
        }
        return;
    }
}

void CLumvexView::TrackMenuItems(int x, int y)
{
    for (const MenuItem& item : m_aMenuItems) {
        if (!HitTest(x, y, item.rect))
            continue;
        if (!(m_rcFocus == item.rect)) {
            // The old frame's area must be invalidated before m_rcFocus is overwritten below.
            m_host.InvalidateRect(m_rcFocus, true);
            m_curMenuItem = item;
        }
        m_rcFocus = item.rect;
        DrawImageContainerFrame(m_rcFocus);
        return;
    }
}

void CLumvexView::TrackListRows(int x, int y)
{
    for (int i = 0; i < m_nListCount && i < int(std::size(m_aListRows)); ++i) {
        const KeyZone& row = m_aListRows[i];
        if (!HitTest(x, y, row.rect))
            continue;
        if (!(m_curListRow.rect == row.rect)) {
            m_host.InvalidateRect(m_curListRow.rect, true);
            // The old row is empty before the first hover; the new one makes
            // sure the highlight is painted at all.
            m_host.InvalidateRect(row.rect, true);
            m_curListRow = row;
        }
        return;
    }
}

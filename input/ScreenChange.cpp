#include "LumvexView.h"

void CLumvexView::ChangeScreen(int nScreen)
{
    if (nScreen == m_nScreen)
        return;
    m_nScreen = nScreen;
    ForgetHoveredItems();
}

void CLumvexView::ToggleThumbnailView()
{
    m_bThumbnailView = !m_bThumbnailView;
    // The list's rows and the grid's cells lie in other places.
    ForgetHoveredItems();
}

void CLumvexView::ForgetHoveredItems()
{
    // A copy taken on another screen would be drawn as this one's highlight; nothing is
    // highlighted until the pointer enters an item. The icon focus stays, as on a handset.
    m_curListRow = KeyZone{};
    m_curOption = KeyZone{};
}

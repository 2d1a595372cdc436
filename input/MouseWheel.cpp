#include "LumvexView.h"

namespace {

constexpr int kTopSignalLevel = 5;
constexpr int kTopBatteryLevel = 3;

// One step up, from the top level back to 0.
int NextLevel(int nLevel, int nTop)
{
    if (nLevel == nTop)
        nLevel = -1;
    return nLevel + 1;
}

} // namespace

void CLumvexView::OnMouseWheel(int zDelta)
{
    // One event is one step, however far it turned; no movement counts as backward.
    if (zDelta > 0)
        m_nSignalLevel = NextLevel(m_nSignalLevel, kTopSignalLevel);
    else
        m_nBatteryLevel = NextLevel(m_nBatteryLevel, kTopBatteryLevel);
    m_host.InvalidateRect(DisplayRect(), false);
}

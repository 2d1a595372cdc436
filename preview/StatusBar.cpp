/*
 * Draws the signal and battery pictures in the top corners of the display. The current screen
 * picks one of two name patterns, the level completes the picture id, and the theme lookup finds
 * the file for it. One scratch image serves both pictures, so the first must be drawn before the
 * second is loaded.
 */
#include "LumvexView.h"

#include "Paths.h"

namespace {

struct StatusBarIds {
    const char* signal;
    const char* battery;
};

// The idle screen has its own set of status pictures.
constexpr StatusBarIds kIdleStatusIds{"signal_%d_idle1", "batt_level_%d_idle10"};
constexpr StatusBarIds kScreenStatusIds{"signal_%d_hed1", "batt_level_%d_hed2"};

// The battery's right edge stays this far inside the display's right edge.
constexpr int kBatteryRightInset = 5;

std::string WithLevel(const char* pattern, int nLevel)
{
    std::string id = pattern;
    // Level 3 turns "signal_%d_hed1" into "signal_3_hed1".
    ReplaceAll(id, "%d", std::to_string(nLevel));
    return id;
}

} // namespace

void CLumvexView::DrawStatusBar(int nSignalLevel, int nBatteryLevel)
{
    const StatusBarIds& ids = m_nScreen == SCREEN_IDLE ? kIdleStatusIds : kScreenStatusIds;
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    LoadThemeImage(scratch, WithLevel(ids.signal, nSignalLevel));
    scratch.Draw(*surface, L, T);

    LoadThemeImage(scratch, WithLevel(ids.battery, nBatteryLevel));
    const int w = int(scratch.GetWidth());
    const int h = int(scratch.GetHeight());
    // Placed from its right edge, so a wider battery picture grows to the left.
    const int right = L + kDisplayWidth - kBatteryRightInset;
    scratch.Draw(*surface, Rect{right - w, T, right, T + h});
}

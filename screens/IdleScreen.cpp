/*
 * Draws the idle screen: wallpaper and overlay stretched over the display, then the status bar,
 * two indicators, the soft keys and the option menu. The indicators go to the caller's paint
 * surface, the two full-size pictures to a window surface opened here.
 */
#include "LumvexView.h"

#include "InstalledPictures.h"

namespace {

constexpr const char* kIdleOverlayPicture = "cfg\\data.png";
// The idle indicators start at a fixed pane x, whatever the display's origin.
constexpr int kIndicatorLeft = 231;

} // namespace

void CLumvexView::DrawIdleScreen(Surface& paintSurface)
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const Rect display{L, T, L + kDisplayWidth, T + kDisplayHeight};
    auto window = m_host.OpenWindowSurface();
    Image scratch;

    LoadProgramPicture(scratch, m_strWallpaper);
    scratch.Draw(*window, display);
    LoadProgramPicture(scratch, kIdleOverlayPicture);
    scratch.Draw(*window, display);

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);

    LoadThemeImage(scratch, "alert_ring_idle8");
    // Read before the scratch image is loaded again. A ring 16 wide puts the next indicator at 231
    // + 16 = 247.
    const int nRingWidth = int(scratch.GetWidth());
    scratch.Draw(paintSurface, kIndicatorLeft, T);
    LoadThemeImage(scratch, "active_line_1_idle9");
    scratch.Draw(paintSurface, kIndicatorLeft + nRingWidth, T);

    DrawSoftKeyBar(0);
    DrawOptionMenu();
}

#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr int kTitleTopInset = 5;
constexpr Colour kFrequencyColour = MakeColour(255, 255, 255);
// The frequency sits at a fixed place of the pane, whatever the display's origin.
constexpr Rect kFrequencyBox{155, 347, 240, 400};

} // namespace

void CLumvexView::DrawFmRadioScreen()
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;
    Font font;

    const int nHeaderWidth = DrawHeaderBar(*surface, scratch);
    ApplyThemeFont(*surface, font, kFontHeaderAStd);
    // Centred on the header picture, not on the display.
    surface->DrawText("收音机", Rect{L, T + kTitleTopInset, L + nHeaderWidth, nHeaderBottom}, TextFormatCentre);

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);

    DrawDisplayWideBand(*surface, scratch, "mp_gen_radio_pvarea", nHeaderBottom);
    DrawMediaControllerBand(*surface, scratch);
    DrawFiveWayKey(*surface, scratch);

    DrawSoftKeyBar(0);
    DrawOptionMenu();

    // After the option menu, so the frequency shows over an open menu too; still in the title font.
    surface->SetTextColour(kFrequencyColour);
    surface->DrawText("FM 94.6", kFrequencyBox, TextFormatLeft);
}

#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr int kTitleTopInset = 5;
constexpr int kFiveWayLeftInset = 6;
constexpr int kFiveWayBottomGap = 5;
constexpr Colour kFrequencyColour = MakeColour(255, 255, 255);
// The frequency sits at a fixed place of the pane, whatever the display's origin.
constexpr Rect kFrequencyBox{155, 347, 240, 400};

} // namespace

void CLumvexView::DrawFmRadioScreen()
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    const int B = WrapSub(T + kDisplayHeight, m_nLeftSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;
    Font font;

    LoadThemeImage(scratch, "header_bg_std");
    const int nHeaderWidth = int(scratch.GetWidth());
    scratch.Draw(*surface, Rect{L, T, L + nHeaderWidth, nHeaderBottom});
    ApplyThemeFont(*surface, font, kFontHeaderAStd);
    // Centred on the header picture, not on the display.
    surface->DrawText("收音机", Rect{L, T + kTitleTopInset, L + nHeaderWidth, nHeaderBottom}, TextFormatCentre);

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);

    LoadThemeImage(scratch, "mp_gen_radio_pvarea");
    scratch.Draw(*surface, Rect{L, nHeaderBottom, L + kDisplayWidth, WrapAdd(nHeaderBottom, int(scratch.GetHeight()))});

    LoadThemeImage(scratch, "media_controller_bg_std");
    scratch.Draw(*surface, Rect{L, WrapSub(B, int(scratch.GetHeight())), L + kDisplayWidth, B});

    LoadThemeImage(scratch, "fiveway_std");
    scratch.Draw(*surface, L + kFiveWayLeftInset, WrapSub(B, int(scratch.GetHeight()) + kFiveWayBottomGap));

    DrawSoftKeyBar(0);
    DrawOptionMenu();

    // After the option menu, so the frequency shows over an open menu too; still in the title font.
    surface->SetTextColour(kFrequencyColour);
    surface->DrawText("FM 94.6", kFrequencyBox, TextFormatLeft);
}

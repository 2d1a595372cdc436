#include "LumvexView.h"

#include "Profile.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr int kTitleTopInset = 5;
constexpr int kDetailsLeftInset = 40;
constexpr int kAudioIconLeftInset = 5;
constexpr int kAudioIconTopInset = 2;
constexpr Colour kTrackNameColour = MakeColour(255, 255, 255);
// The track name box, from the header's bottom; it is only 30 pixels wide, so long names are cut.
constexpr Rect kTrackNameInset{10, 40, 40, 60};

} // namespace

void CLumvexView::DrawMusicPlayerScreen()
{
    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;
    Font font;

    const int nHeaderWidth = DrawHeaderBar(*surface, scratch);

    // The title takes the header font's style and size but never its colour: it stays black.
    // Style before Size, as every theme font is read; arguments would leave the order open.
    surface->SetTransparentBackground();
    const int nTitleStyle = GetPrivateProfileIntA(kFontHeaderAStd.section, "Style", 0, m_strCommonIni);
    const int nTitleSize =
        GetPrivateProfileIntA(kFontHeaderAStd.section, "Size", kFontHeaderAStd.defaultSize, m_strCommonIni);
    CreateThemeFont(font, nTitleSize, nTitleStyle);
    surface->SelectFont(font);
    surface->DrawText("童话.mp3", Rect{L, T + kTitleTopInset, L + nHeaderWidth, WrapAdd(nHeaderBottom, kTitleTopInset)},
                      TextFormatCentre);

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);

    // Remakes the title's font object in the sub-header style.
    const Rect band = DrawSubHeaderBand(*surface, scratch, font, "2006/12/02-5MB", kDetailsLeftInset);

    LoadThemeImage(scratch, "fm_audio_small");
    scratch.Draw(*surface, L + kAudioIconLeftInset, WrapAdd(nHeaderBottom, kAudioIconTopInset));

    DrawDisplayWideBand(*surface, scratch, "mp_gen_audio_prvarea", band.bottom);

    surface->SetTextColour(kTrackNameColour);
    surface->DrawText("童话",
                      Rect{L + kTrackNameInset.left, WrapAdd(nHeaderBottom, kTrackNameInset.top),
                           L + kTrackNameInset.right, WrapAdd(nHeaderBottom, kTrackNameInset.bottom)},
                      TextFormatLeft);

    DrawMediaControllerBand(*surface, scratch);

    LoadThemeImage(scratch, "meter02_filled_start_std");
    scratch.Draw(*surface, kMeterStartLeft, kMeterTop);
    LoadThemeImage(scratch, "meter02_filled_finish_std");
    scratch.Draw(*surface, kMeterFinishLeft, kMeterTop);
    LoadThemeImage(scratch, "meter01_filled_segment_std");
    scratch.Draw(*surface, Rect{kMeterFillLeft, kMeterFillTop, kMeterFillRight, kMeterFillTop + int(scratch.GetHeight())});

    DrawFiveWayKey(*surface, scratch);

    DrawSoftKeyBar(0);
    DrawOptionMenu();
}

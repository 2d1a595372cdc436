#include "LumvexView.h"

#include "Profile.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

constexpr int kTitleTopInset = 5;
constexpr int kDetailsLeftInset = 40;
constexpr int kDetailsTopInset = 5;
constexpr int kAudioIconLeftInset = 5;
constexpr int kAudioIconTopInset = 2;
constexpr int kFiveWayLeftInset = 6;
constexpr int kFiveWayBottomGap = 5;
constexpr Colour kTrackNameColour = MakeColour(255, 255, 255);
// The track name box, from the header's bottom; it is only 30 pixels wide, so long names are cut.
constexpr Rect kTrackNameInset{10, 40, 40, 60};

// The meter is fixed in the pane and does not follow the display's origin; its fill never changes.
constexpr int kMeterTop = 345;
constexpr int kMeterStartLeft = 156;
constexpr int kMeterFinishLeft = 302;
constexpr int kMeterFillLeft = 158;
constexpr int kMeterFillTop = 347;
constexpr int kMeterFillRight = 200;

} // namespace

void CLumvexView::DrawMusicPlayerScreen()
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

    // The title takes the header font's style and size but never its colour: it stays black.
    surface->SetTransparentBackground();
    CreateThemeFont(font,
                    GetPrivateProfileIntA(kFontHeaderAStd.section, "Size", kFontHeaderAStd.defaultSize, m_strCommonIni),
                    GetPrivateProfileIntA(kFontHeaderAStd.section, "Style", 0, m_strCommonIni));
    surface->SelectFont(font);
    surface->DrawText("童话.mp3", Rect{L, T + kTitleTopInset, L + nHeaderWidth, WrapAdd(nHeaderBottom, kTitleTopInset)},
                      TextFormatCentre);

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);

    LoadThemeImage(scratch, "aia_bg_std");
    const int nBandBottom = WrapAdd(nHeaderBottom, int(scratch.GetHeight()));
    scratch.Draw(*surface, Rect{L, nHeaderBottom, L + kDisplayWidth, nBandBottom});

    ApplyThemeFont(*surface, font, kFontAiaStd);
    surface->DrawText("2006/12/02-5MB",
                      Rect{L + kDetailsLeftInset, WrapAdd(nHeaderBottom, kDetailsTopInset), L + kDisplayWidth, nBandBottom},
                      TextFormatLeft);

    LoadThemeImage(scratch, "fm_audio_small");
    scratch.Draw(*surface, L + kAudioIconLeftInset, WrapAdd(nHeaderBottom, kAudioIconTopInset));

    LoadThemeImage(scratch, "mp_gen_audio_prvarea");
    scratch.Draw(*surface, Rect{L, nBandBottom, L + kDisplayWidth, WrapAdd(nBandBottom, int(scratch.GetHeight()))});

    surface->SetTextColour(kTrackNameColour);
    surface->DrawText("童话",
                      Rect{L + kTrackNameInset.left, WrapAdd(nHeaderBottom, kTrackNameInset.top),
                           L + kTrackNameInset.right, WrapAdd(nHeaderBottom, kTrackNameInset.bottom)},
                      TextFormatLeft);

    LoadThemeImage(scratch, "media_controller_bg_std");
    scratch.Draw(*surface, Rect{L, WrapSub(B, int(scratch.GetHeight())), L + kDisplayWidth, B});

    LoadThemeImage(scratch, "meter02_filled_start_std");
    scratch.Draw(*surface, kMeterStartLeft, kMeterTop);
    LoadThemeImage(scratch, "meter02_filled_finish_std");
    scratch.Draw(*surface, kMeterFinishLeft, kMeterTop);
    LoadThemeImage(scratch, "meter01_filled_segment_std");
    scratch.Draw(*surface, Rect{kMeterFillLeft, kMeterFillTop, kMeterFillRight, kMeterFillTop + int(scratch.GetHeight())});

    LoadThemeImage(scratch, "fiveway_std");
    scratch.Draw(*surface, L + kFiveWayLeftInset, WrapSub(B, int(scratch.GetHeight()) + kFiveWayBottomGap));

    DrawSoftKeyBar(0);
    DrawOptionMenu();
}

#pragma once

#include "PhoneGeometry.h"

// Hot zones of the simulated phone, in pane pixels. The soft-key bands span
// the display's bottom 36 pixels whatever the theme's soft-key heights.
inline constexpr int kSoftKeyBandHeight = 36;
inline constexpr int kSoftKeyBandBottom = kDisplayTop + kDisplayHeight;
inline constexpr int kSoftKeyBandTop = kSoftKeyBandBottom - kSoftKeyBandHeight;
inline constexpr int kSoftKeyBandWidth = 120;

constexpr Rect LeftSoftKeyBand(int nScreenLeft)
{
    return Rect{nScreenLeft, kSoftKeyBandTop, nScreenLeft + kSoftKeyBandWidth, kSoftKeyBandBottom};
}

constexpr Rect RightSoftKeyBand(int nScreenLeft)
{
    return Rect{nScreenLeft + kSoftKeyBandWidth, kSoftKeyBandTop, nScreenLeft + 2 * kSoftKeyBandWidth,
                kSoftKeyBandBottom};
}

// A key drawn on the phone body picture, and the program's picture of it pressed.
struct BodyKey {
    Rect zone;
    const char* pressedPicture;
    // The pressed picture starts this far inside the zone's top-left corner;
    // its far edges are the picture's size from that corner.
    int nInsetLeft;
    int nInsetTop;
};

inline constexpr BodyKey kMusicKey{kMusicKeyZone, "cfg\\music_button_down.bmp", 2, 2};
inline constexpr BodyKey kChangeViewKey{kChangeViewKeyZone, "cfg\\change_view.png", 0, 4};

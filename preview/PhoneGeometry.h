#pragma once

#include "Rect.h"

// Where the program puts things in the pane, in pane pixels. The renderer, the input handlers and
// the theme kit's sample pictures all read them here, so pressed looks and sample art line up.

// The display; the view starts with its top-left corner here.
inline constexpr int kDisplayLeft = 72;
inline constexpr int kDisplayTop = 122;
inline constexpr int kDisplayWidth = 240;
inline constexpr int kDisplayHeight = 320;

// The two keys of the phone body picture that the program reacts to.
inline constexpr Rect kMusicKeyZone{95, 555, 130, 590};
inline constexpr Rect kChangeViewKeyZone{256, 716, 300, 744};

// The soft-key labels start this far below the top of their key's background; the right one
// this far from the display's left edge.
inline constexpr int kSoftKeyLabelTopInset = 7;
inline constexpr int kRightSoftKeyLabelOffset = 120;

// The calculator's key rectangles are laid out at start from the first key, fixed in the pane.
inline constexpr int kKeypadLeft = 172;
inline constexpr int kKeypadTop = 275;
inline constexpr int kKeyGapX = 5;
inline constexpr int kKeyGapY = 9;
// The keypad picture's right edge stays this far inside the display's right edge.
inline constexpr int kKeypadRightInset = 10;
// The calculator's five-way picture, at rest and lit, from the display's left edge.
inline constexpr int kCalcFiveWayLeftInset = 20;

// The music player's progress meter is fixed in the pane and does not follow the display's origin.
inline constexpr int kMeterTop = 345;
inline constexpr int kMeterStartLeft = 156;
inline constexpr int kMeterFinishLeft = 302;
inline constexpr int kMeterFillLeft = 158;
inline constexpr int kMeterFillTop = 347;
inline constexpr int kMeterFillRight = 200;

// The players' five-way picture, at rest and lit: from the display's left edge, and its gap
// above the left soft key.
inline constexpr int kPlayerFiveWayLeftInset = 6;
inline constexpr int kPlayerFiveWayGapAboveSoftKeys = 5;

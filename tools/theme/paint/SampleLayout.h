#pragma once

#include <QRect>
#include <QSize>

// Where the program puts things, as far as the sample's pictures must line up with them.
// Pane coordinates; the display's top-left corner is at (72, 122).
namespace layout {

inline constexpr int kDisplayLeft = 72;
inline constexpr int kDisplayTop = 122;
inline constexpr int kDisplayWidth = 240;
inline constexpr int kDisplayHeight = 320;
inline const QRect kDisplay{kDisplayLeft, kDisplayTop, kDisplayWidth, kDisplayHeight};

// The two keys of the body that the program reacts to, and where it draws them pressed.
inline const QRect kMusicKey{95, 555, 35, 35};
inline const QRect kChangeViewKey{256, 716, 44, 28};

// The calculator keypad: first key, gaps between keys.
inline constexpr int kKeypadLeft = 172;
inline constexpr int kKeypadTop = 275;
inline constexpr int kKeyGapX = 5;
inline constexpr int kKeyGapY = 9;

// The progress meter of the music player, fixed in the pane.
inline constexpr int kMeterLeft = 156;
inline constexpr int kMeterTop = 345;
inline constexpr int kMeterFinishLeft = 302;

// The standard size of a theme picture (the table's), and the sample's layout values.
QSize PictureSize(const char* id);
int HeaderHeight();    // from ZHeader_1
int SubHeaderHeight(); // aia_bg_std

} // namespace layout

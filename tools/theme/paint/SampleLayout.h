#pragma once

#include "PhoneGeometry.h"

#include <QRect>
#include <QSize>

// Where the program puts things, as far as the sample's pictures must line up with them.
// Pane coordinates, the program's own.
namespace layout {

using ::kDisplayHeight;
using ::kDisplayLeft;
using ::kDisplayTop;
using ::kDisplayWidth;
inline const QRect kDisplay{kDisplayLeft, kDisplayTop, kDisplayWidth, kDisplayHeight};

// The program's rectangles leave out their right and bottom edges; from the width and height
// a QRect covers the same pixels.
inline QRect ToQRect(const Rect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

// The two keys of the body that the program reacts to, and where it draws them pressed.
inline const QRect kMusicKey = ToQRect(kMusicKeyZone);
inline const QRect kChangeViewKey = ToQRect(kChangeViewKeyZone);

// The calculator keypad: first key, gaps between keys.
using ::kKeyGapX;
using ::kKeyGapY;
using ::kKeypadLeft;
using ::kKeypadRightInset;
using ::kKeypadTop;

// The progress meter of the music player, fixed in the pane.
using ::kMeterFinishLeft;
using ::kMeterStartLeft;
using ::kMeterTop;

// The standard size of a theme picture (the table's), and the sample's layout values.
QSize PictureSize(const char* id);
int HeaderHeight();    // from ZHeader_1
int SubHeaderHeight(); // aia_bg_std

} // namespace layout

#pragma once

#include <optional>

class QEvent;
class QKeyEvent;
class QString;
class QWheelEvent;

// An input event as the view's handlers take it.
struct PaneInput {
    enum class Kind { MouseMove, LButtonDown, LButtonUp, LButtonDblClk, KeyDown, KeyUp, MouseWheel };
    Kind kind = Kind::MouseMove;
    int x = 0;            // pointer events: pane pixels
    int y = 0;
    unsigned nFlags = 0;  // key events: the keystroke flags word
    int zDelta = 0;       // wheel events: positive away from the user
};

// Where a platform's key events carry the hardware scan code.
enum class ScanCodeSource {
    Evdev,    // X11 and Wayland: the kernel key code plus 8
    Windows,  // the scan code with the extended-key bit
    None,     // no scan codes: the key itself decides
};
ScanCodeSource ScanCodeSourceOf(const QString& platformName);

// The keystroke flags word of the original platform: bits 0-7 scan code,
// 0x0100 extended key, 0x4000 key already down, 0x8000 release (a release
// always carries 0x4000 too). 0 for a key without a known scan code.
unsigned KeyStrokeFlags(const QKeyEvent& event, ScanCodeSource source);

// The vertical movement of a wheel event; nothing when it carries none.
std::optional<int> WheelDelta(const QWheelEvent& event);

// The view's input for a widget event, or nothing when the view takes no
// such event: other buttons, key presses with Alt (system keys on the
// original platform), the releases Qt interleaves with auto-repeat, and
// wheel events without movement.
std::optional<PaneInput> TranslateInput(const QEvent& event, ScanCodeSource source);

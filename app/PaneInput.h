#pragma once

#include "ViewInput.h"

#include <functional>
#include <optional>

class QEvent;
class QKeyEvent;
class QString;
class QWheelEvent;

// Where a platform's key events carry the hardware scan code.
enum class ScanCodeSource {
    Evdev,    // X11 and Wayland: the kernel key code plus 8
    Windows,  // the scan code with the extended-key bit
    None,     // no scan codes: the key itself decides
};
ScanCodeSource ScanCodeSourceOf(const QString& platformName);

// The keystroke flags word (KeyWords.h) for a key event; 0 for a key
// without a known scan code.
unsigned KeyStrokeFlags(const QKeyEvent& event, ScanCodeSource source);

// The vertical movement of a wheel event; nothing when it carries none.
std::optional<int> WheelDelta(const QWheelEvent& event);

// The view's input for a widget event, or nothing when the view takes no
// such event: other buttons, key presses with Alt (system keys on the
// original platform), the releases Qt interleaves with auto-repeat, and
// wheel events without movement.
std::optional<ViewInput> TranslateInput(const QEvent& event, ScanCodeSource source);

// A widget position at `zoom` as a pane position; a pointer dragged off to the left or top stays negative.
int Unzoomed(int nPosition, double zoom);

// TranslateInput for a widget that shows the pane at `zoom` times its size: positions in pane pixels.
std::optional<ViewInput> TranslateZoomedInput(const QEvent& event, ScanCodeSource source, double zoom);

// TranslateZoomedInput handed to `deliver` (when set) and the event accepted; false for an event that is no input.
bool DeliverZoomedInput(QEvent& event, ScanCodeSource source, double zoom,
                        const std::function<void(const ViewInput&)>& deliver);

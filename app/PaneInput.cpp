/*
 * Turns Qt mouse, key and wheel events into ViewInput values. DeliverZoomedInput calls
 * TranslateZoomedInput, which calls TranslateInput; that picks the kind and fills in the position,
 * keystroke flags or wheel delta. On the way back the position is divided by the zoom, and only
 * then does the receiver see it. For keys, ScanCodeSource decides how the native code is read,
 * with a table of Qt keys as the fallback. The functions share no state, so events can be
 * translated in any order.
 */
#include "PaneInput.h"

#include "KeyWords.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWheelEvent>

#include <cmath>

namespace {

// An evdev-style native code is the kernel code plus this offset, so native 38 stands for kernel
// code 30.
constexpr quint32 kEvdevOffset = 8;
// Kernel key codes below this are the PC scan codes themselves.
constexpr quint32 kEvdevDirectLimit = 89;

struct EvdevKey {
    quint32 code;
    unsigned scan;
};

// Kernel codes whose PC scan code differs or is an extended one.
constexpr EvdevKey kEvdevKeys[] = {
    {69, kExtendedKey | 0x45},  // Num Lock
    {96, kExtendedKey | 0x1c},  // keypad Enter
    {97, kExtendedKey | 0x1d},  // right Ctrl
    {98, kExtendedKey | 0x35},  // keypad /
    {99, kExtendedKey | 0x37},  // Print Screen
    {100, kExtendedKey | 0x38}, // right Alt
    {102, kExtendedKey | 0x47}, // Home
    {103, kUpKey},              // Up
    {104, kExtendedKey | 0x49}, // Page Up
    {105, kLeftKey},            // Left
    {106, kRightKey},           // Right
    {107, kExtendedKey | 0x4f}, // End
    {108, kDownKey},            // Down
    {109, kExtendedKey | 0x51}, // Page Down
    {110, kExtendedKey | 0x52}, // Insert
    {111, kExtendedKey | 0x53}, // Delete
    {119, 0x45},                // Pause
    {125, kExtendedKey | 0x5b}, // left Windows key
    {126, kExtendedKey | 0x5c}, // right Windows key
    {127, kExtendedKey | 0x5d}, // menu key
};

// The keypad flag is part of the lookup: Qt::Key_Home gives the extended 0x47 from the separate
// key and plain 0x47 from the keypad.
struct QtKey {
    int key;
    bool keypad;
    unsigned scan;
};

// Without scan codes: the keys the keypad duplicates, and a few common ones.
constexpr QtKey kQtKeys[] = {
    {Qt::Key_Return, false, kEnterKey}, {Qt::Key_Enter, true, kExtendedKey | 0x1c},
    {Qt::Key_Up, false, kUpKey}, {Qt::Key_Up, true, 0x48},
    {Qt::Key_Left, false, kLeftKey}, {Qt::Key_Left, true, 0x4b},
    {Qt::Key_Right, false, kRightKey}, {Qt::Key_Right, true, 0x4d},
    {Qt::Key_Down, false, kDownKey}, {Qt::Key_Down, true, 0x50},
    {Qt::Key_Home, false, kExtendedKey | 0x47}, {Qt::Key_Home, true, 0x47},
    {Qt::Key_End, false, kExtendedKey | 0x4f},  {Qt::Key_End, true, 0x4f},
    {Qt::Key_PageUp, false, kExtendedKey | 0x49}, {Qt::Key_PageUp, true, 0x49},
    {Qt::Key_PageDown, false, kExtendedKey | 0x51}, {Qt::Key_PageDown, true, 0x51},
    {Qt::Key_Insert, false, kExtendedKey | 0x52}, {Qt::Key_Insert, true, 0x52},
    {Qt::Key_Delete, false, kExtendedKey | 0x53}, {Qt::Key_Delete, true, 0x53},
    {Qt::Key_Clear, true, 0x4c},
    {Qt::Key_0, true, 0x52}, {Qt::Key_1, true, 0x4f}, {Qt::Key_2, true, 0x50}, {Qt::Key_3, true, 0x51},
    {Qt::Key_4, true, 0x4b}, {Qt::Key_5, true, 0x4c}, {Qt::Key_6, true, 0x4d}, {Qt::Key_7, true, 0x47},
    {Qt::Key_8, true, 0x48}, {Qt::Key_9, true, 0x49},
    {Qt::Key_Escape, false, 0x01}, {Qt::Key_Backspace, false, 0x0e}, {Qt::Key_Tab, false, 0x0f},
    {Qt::Key_Space, false, 0x39},
};

// Looks in the table first and passes the code through only when it has no row. Native 111 is code
// 103 and becomes kUpKey; native 38 is code 30, has no row, lies below 89 and is returned as 30.
// Anything else gives 0.
unsigned EvdevScan(quint32 nativeScanCode)
{
    // Both values are unsigned, so a smaller code would wrap to a huge number in the subtraction
    // below.
    if (nativeScanCode < kEvdevOffset)
        return 0;
    const quint32 code = nativeScanCode - kEvdevOffset;
    // The table must come before the direct range: code 69 is below 89 too, and would otherwise
    // come back as 0x45 without its extended bit.
    for (const EvdevKey& key : kEvdevKeys) {
        if (key.code == code)
            return key.scan;
    }
    return code < kEvdevDirectLimit ? code : 0;
}

unsigned QtKeyScan(const QKeyEvent& event)
{
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const QtKey& key : kQtKeys) {
        // Key and keypad state must both match. The digits have keypad rows only, so a digit from
        // the main row ends at 0.
        if (key.key == event.key() && key.keypad == keypad)
            return key.scan;
    }
    return 0;
}

unsigned ScanWord(const QKeyEvent& event, ScanCodeSource source)
{
    const quint32 native = event.nativeScanCode();
    // A native code of 0 means the event carries none, so the Qt key decides, as it does for
    // ScanCodeSource::None. A nonzero evdev code that EvdevScan does not know stays 0 and does not
    // fall back to the Qt table.
    if (native != 0) {
        if (source == ScanCodeSource::Evdev)
            return EvdevScan(native);
        if (source == ScanCodeSource::Windows)
            return native & (kExtendedKey | 0xff);
    }
    return QtKeyScan(event);
}

ViewInput PointerInput(ViewInput::Kind kind, const QMouseEvent& event)
{
    // toPoint rounds to the nearest whole pixel, so 10.6 becomes 11.
    const QPoint point = event.position().toPoint();
    ViewInput input;
    input.kind = kind;
    input.x = point.x();
    input.y = point.y();
    return input;
}

} // namespace

ScanCodeSource ScanCodeSourceOf(const QString& platformName)
{
    // A prefix is enough for Wayland because its platform plugins have several names, such as
    // wayland and wayland-egl.
    if (platformName == QLatin1String("xcb") || platformName.startsWith(QLatin1String("wayland")))
        return ScanCodeSource::Evdev;
    if (platformName == QLatin1String("windows"))
        return ScanCodeSource::Windows;
    return ScanCodeSource::None;
}

unsigned KeyStrokeFlags(const QKeyEvent& event, ScanCodeSource source)
{
    unsigned flags = ScanWord(event, source);
    // The state bits are added on top of the scan word. A release takes this branch even if it is
    // marked as auto-repeat, so kPreviouslyDown is added to repeated presses only.
    if (event.type() == QEvent::KeyRelease)
        flags |= kReleaseFlags;
    else if (event.isAutoRepeat())
        flags |= kPreviouslyDown;
    return flags;
}

std::optional<int> WheelDelta(const QWheelEvent& event)
{
    // The angle delta wins whenever it has a vertical part; the pixel delta is read only when that
    // is 0. A purely horizontal movement yields nothing.
    if (event.angleDelta().y() != 0)
        return event.angleDelta().y();
    if (event.pixelDelta().y() != 0)
        return event.pixelDelta().y();
    return std::nullopt;
}

std::optional<ViewInput> TranslateInput(const QEvent& event, ScanCodeSource source)
{
    using Kind = ViewInput::Kind;
    switch (event.type()) {
    case QEvent::MouseMove:
        return PointerInput(Kind::MouseMove, static_cast<const QMouseEvent&>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        // This filter covers presses, releases and double clicks. Moves are translated above
        // whatever buttons are held.
        if (mouse.button() != Qt::LeftButton)
            return std::nullopt;
        const Kind kind = event.type() == QEvent::MouseButtonPress     ? Kind::LButtonDown
                          : event.type() == QEvent::MouseButtonRelease ? Kind::LButtonUp
                                                                       : Kind::LButtonDblClk;
        return PointerInput(kind, mouse);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.modifiers().testFlag(Qt::AltModifier))
            return std::nullopt;
        // A held key repeats presses only, as on the original platform.
        if (event.type() == QEvent::KeyRelease && key.isAutoRepeat())
            return std::nullopt;
        ViewInput input;
        input.kind = event.type() == QEvent::KeyPress ? Kind::KeyDown : Kind::KeyUp;
        input.nFlags = KeyStrokeFlags(key, source);
        return input;
    }
    case QEvent::Wheel: {
        const std::optional<int> delta = WheelDelta(static_cast<const QWheelEvent&>(event));
        if (!delta)
            return std::nullopt;
        ViewInput input;
        input.kind = Kind::MouseWheel;
        input.zDelta = *delta;
        return input;
    }
    default:
        return std::nullopt;
    }
}

// Floor keeps positions left of or above the pane outside it: at zoom 2, -1 becomes -1, where a
// plain cast of -0.5 would give 0, a pixel inside. The zoom must not be 0.
int Unzoomed(int nPosition, double zoom) { return int(std::floor(nPosition / zoom)); }

std::optional<ViewInput> TranslateZoomedInput(const QEvent& event, ScanCodeSource source, double zoom)
{
    std::optional<ViewInput> input = TranslateInput(event, source);
    // Only the position is scaled; the wheel delta and the key flags stay as they were translated.
    if (input) {
        input->x = Unzoomed(input->x, zoom);
        input->y = Unzoomed(input->y, zoom);
    }
    return input;
}

bool DeliverZoomedInput(QEvent& event, ScanCodeSource source, double zoom,
                        const std::function<void(const ViewInput&)>& deliver)
{
    const std::optional<ViewInput> input = TranslateZoomedInput(event, source, zoom);
    if (!input)
        return false;
    // An empty deliver only skips the call: the event is still accepted and reported as input. An
    // event that gave no input returned earlier with its accepted state untouched.
    if (deliver)
        deliver(*input);
    event.accept();
    return true;
}

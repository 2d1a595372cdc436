/*
 * Feeds hand-made and simulated Qt events to the input translation and compares the results with
 * fixed values. The pure functions come first: key flags from a table of platforms, the scan code
 * source from a platform name, the wheel distance, and the events that translate to nothing. The
 * last test goes through a shown PaneCanvas, whose input handler collects each ViewInput for
 * comparison with an ordered list.
 */
#include "PaneCanvas.h"
#include "PaneInput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <vector>

// QTest stores data columns as QVariant, so the enum must be a known metatype before addColumn and
// QFETCH can carry it.
Q_DECLARE_METATYPE(ScanCodeSource)

namespace {

// The two zeros after the scan code are the native virtual key and native modifiers, left unset,
// so only the scan code, the key and its Qt modifiers can influence the result.
QKeyEvent Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode,
              bool autoRepeat = false)
{
    return QKeyEvent(type, key, modifiers, nativeScanCode, 0, 0, QString(), autoRepeat);
}

// Empty braces for a delta make a null point, which is how the callers leave out the pixel or the
// angle part.
QWheelEvent Wheel(QPoint pixelDelta, QPoint angleDelta, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    return QWheelEvent(QPointF(5, 5), QPointF(5, 5), pixelDelta, angleDelta, Qt::NoButton, Qt::NoModifier, phase,
                       false);
}

} // namespace

class PaneInputTest : public QObject {
    Q_OBJECT

private slots:
    // The press column holds the expected flags of a first press: the scan code in the low byte,
    // plus 0x100 for an extended key.
    void keyFlags_data()
    {
        QTest::addColumn<ScanCodeSource>("source");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<quint32>("native");
        QTest::addColumn<unsigned>("press");

        // X11 and Wayland key codes are the kernel's plus 8.
        QTest::newRow("X11 main Enter") << ScanCodeSource::Evdev << int(Qt::Key_Return) << false << 36u << 0x001cu;
        // Subtracting 8 is not enough for extended keys. Main Enter gives 36 - 8 = 28 = 0x1c
        // directly, but keypad Enter gives 96, which has to be mapped to 0x11c.
        QTest::newRow("X11 keypad Enter") << ScanCodeSource::Evdev << int(Qt::Key_Enter) << true << 104u << 0x011cu;
        QTest::newRow("X11 Up") << ScanCodeSource::Evdev << int(Qt::Key_Up) << false << 111u << 0x0148u;
        QTest::newRow("X11 Left") << ScanCodeSource::Evdev << int(Qt::Key_Left) << false << 113u << 0x014bu;
        QTest::newRow("X11 Right") << ScanCodeSource::Evdev << int(Qt::Key_Right) << false << 114u << 0x014du;
        QTest::newRow("X11 Down") << ScanCodeSource::Evdev << int(Qt::Key_Down) << false << 116u << 0x0150u;
        // 80 - 8 = 72 = 0x48 without the extended bit, which is what tells keypad 8 from the
        // separate Up key at 0x148.
        QTest::newRow("X11 keypad 8 as Up") << ScanCodeSource::Evdev << int(Qt::Key_Up) << true << 80u << 0x0048u;
        // The native code wins over the Qt key: the same physical key gives the same flags whether
        // it arrives as a digit or as an arrow.
        QTest::newRow("X11 keypad 8 as digit") << ScanCodeSource::Evdev << int(Qt::Key_8) << true << 80u << 0x0048u;
        QTest::newRow("X11 keypad 4") << ScanCodeSource::Evdev << int(Qt::Key_Left) << true << 83u << 0x004bu;
        QTest::newRow("X11 letter A") << ScanCodeSource::Evdev << int(Qt::Key_A) << false << 38u << 0x001eu;
        // A code with no known scan code yields 0 rather than a wrong key.
        QTest::newRow("X11 unknown code") << ScanCodeSource::Evdev << int(Qt::Key_unknown) << false << 250u << 0u;

        // Windows hands over the scan code with its extended bit.
        QTest::newRow("Windows main Enter") << ScanCodeSource::Windows << int(Qt::Key_Return) << false << 0x1cu << 0x001cu;
        // The extended bit is already in the native value, so the expected flags equal it.
        QTest::newRow("Windows keypad Enter") << ScanCodeSource::Windows << int(Qt::Key_Enter) << true << 0x11cu << 0x011cu;
        QTest::newRow("Windows Up") << ScanCodeSource::Windows << int(Qt::Key_Up) << false << 0x148u << 0x0148u;
        QTest::newRow("Windows keypad Up") << ScanCodeSource::Windows << int(Qt::Key_Up) << true << 0x48u << 0x0048u;

        // Without scan codes the key and its keypad flag decide.
        QTest::newRow("bare main Enter") << ScanCodeSource::None << int(Qt::Key_Return) << false << 0u << 0x001cu;
        QTest::newRow("bare keypad Enter") << ScanCodeSource::None << int(Qt::Key_Enter) << true << 0u << 0x011cu;
        QTest::newRow("bare Down") << ScanCodeSource::None << int(Qt::Key_Down) << false << 0u << 0x0150u;
        QTest::newRow("bare keypad Down") << ScanCodeSource::None << int(Qt::Key_Down) << true << 0u << 0x0050u;
        // Keypad 6 and the right arrow share scan code 0x4d; the keypad modifier keeps the
        // extended bit off.
        QTest::newRow("bare keypad 6") << ScanCodeSource::None << int(Qt::Key_6) << true << 0u << 0x004du;
        // A native code of 0 counts as absent even on a platform that has codes, so the key
        // decides: Right without the keypad modifier is 0x014d.
        QTest::newRow("X11 event without code") << ScanCodeSource::Evdev << int(Qt::Key_Right) << false << 0u << 0x014du;
    }

    void keyFlags()
    {
        QFETCH(ScanCodeSource, source);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(quint32, native);
        QFETCH(unsigned, press);
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;

        QCOMPARE(KeyStrokeFlags(Key(QEvent::KeyPress, key, modifiers, native), source), press);
        const unsigned scan = press;
        // Bit 0x4000 says the key was already down. For Up, 0x0148 on the first press becomes
        // 0x4148 on a repeat.
        QCOMPARE(KeyStrokeFlags(Key(QEvent::KeyPress, key, modifiers, native, true), source), scan | 0x4000u);
        // A release adds 0x8000 to the already-down bit, together 0xc000, so Up ends as 0xc148.
        QCOMPARE(KeyStrokeFlags(Key(QEvent::KeyRelease, key, modifiers, native), source), scan | 0xc000u);
    }

    void scanCodeSourceFollowsThePlatform()
    {
        QCOMPARE(ScanCodeSourceOf(QStringLiteral("xcb")), ScanCodeSource::Evdev);
        // A platform name with a suffix must be recognised as well, not just the bare word.
        QCOMPARE(ScanCodeSourceOf(QStringLiteral("wayland-egl")), ScanCodeSource::Evdev);
        QCOMPARE(ScanCodeSourceOf(QStringLiteral("windows")), ScanCodeSource::Windows);
        QCOMPARE(ScanCodeSourceOf(QStringLiteral("offscreen")), ScanCodeSource::None);
    }

    void wheelDelta()
    {
        QCOMPARE(WheelDelta(Wheel({}, {0, 120})), std::optional<int>(120));
        QCOMPARE(WheelDelta(Wheel({}, {0, -240})), std::optional<int>(-240));
        // With no angle delta the pixel delta is taken as it is, here 7.
        QCOMPARE(WheelDelta(Wheel({0, 7}, {})), std::optional<int>(7));
        // Touchpad begin and end phases carry no movement; nor does a sideways scroll.
        QCOMPARE(WheelDelta(Wheel({}, {}, Qt::ScrollBegin)), std::optional<int>());
        QCOMPARE(WheelDelta(Wheel({}, {}, Qt::ScrollEnd)), std::optional<int>());
        // The result is an empty optional, not 0, so a caller can tell that there is nothing to
        // pass on.
        QCOMPARE(WheelDelta(Wheel({}, {120, 0})), std::optional<int>());
    }

    void eventsTheViewDoesNotTake()
    {
        // True when the event translates to nothing; the last check below negates it to show that
        // Shift, unlike Alt, does not stop a key.
        const auto none = [](const QEvent& event) { return !TranslateInput(event, ScanCodeSource::None); };
        QVERIFY(none(Key(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier, 0)));
        // A held key can produce auto-repeat releases although it is still down. They are dropped,
        // so that a release reported to the view means the key really went up.
        QVERIFY(none(Key(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, 0, true)));
        QVERIFY(none(Wheel({}, {}, Qt::ScrollEnd)));
        const QMouseEvent right(QEvent::MouseButtonPress, QPointF(3, 4), QPointF(3, 4), Qt::RightButton,
                                Qt::RightButton, Qt::NoModifier);
        QVERIFY(none(right));
        QVERIFY(!none(Key(QEvent::KeyPress, Qt::Key_Up, Qt::ShiftModifier, 0)));
    }

    // Real widget events, as the window system delivers them to the pane.
    void canvasPassesInputOn()
    {
        PaneCanvas canvas;
        canvas.resize(400, 300);
        std::vector<ViewInput> received;
        // The handler stores copies in order of arrival, and that order is part of what is
        // compared below.
        canvas.SetInputHandler([&](const ViewInput& input) { received.push_back(input); });
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));

        using Kind = ViewInput::Kind;
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
        // The second press of a double-click is the double-click itself.
        QMouseEvent dblClick(QEvent::MouseButtonDblClick, QPointF(101, 201), canvas.mapToGlobal(QPointF(101, 201)),
                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // Sent as a bare event, so that one double-click and no additional press reaches the
        // handler.
        QCoreApplication::sendEvent(&canvas, &dblClick);
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(101, 201));
        // The right button has no row in the expected list: neither its press nor its release may
        // arrive.
        QTest::mouseClick(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
        QTest::mouseMove(&canvas, QPoint(10, 20));
        // Simulated keys carry no native scan code, so the flags come from the key and its keypad
        // modifier: Up gives 0x0148, and Enter with the modifier gives 0x011c.
        QTest::keyPress(&canvas, Qt::Key_Up);
        QTest::keyRelease(&canvas, Qt::Key_Up);
        QTest::keyClick(&canvas, Qt::Key_Enter, Qt::KeypadModifier);
        QWheelEvent wheel(QPointF(5, 5), canvas.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&canvas, &wheel);

        // One row for each expected input. Fields that do not apply to a kind must be 0, such as
        // the position of key and wheel inputs.
        struct Expected {
            Kind kind;
            int x, y;
            unsigned nFlags;
            int zDelta;
        };
        const Expected expected[] = {
            {Kind::LButtonDown, 100, 200, 0, 0}, {Kind::LButtonUp, 100, 200, 0, 0},
            {Kind::LButtonDblClk, 101, 201, 0, 0}, {Kind::LButtonUp, 101, 201, 0, 0},
            {Kind::MouseMove, 10, 20, 0, 0},     {Kind::KeyDown, 0, 0, 0x0148, 0},
            {Kind::KeyUp, 0, 0, 0xc148, 0},      {Kind::KeyDown, 0, 0, 0x011c, 0},
            {Kind::KeyUp, 0, 0, 0xc11c, 0},      {Kind::MouseWheel, 0, 0, 0, -120},
        };
        // The pointer may have moved over the pane before the test's own move.
        std::erase_if(received, [](const ViewInput& input) {
            return input.kind == Kind::MouseMove && !(input.x == 10 && input.y == 20);
        });
        // The sizes are compared first because a failed QCOMPARE leaves the test, which keeps the
        // loop from reading past the end of the expected array.
        QCOMPARE(received.size(), std::size(expected));
        for (std::size_t i = 0; i < received.size(); ++i) {
            QCOMPARE(int(received[i].kind), int(expected[i].kind));
            QCOMPARE(received[i].x, expected[i].x);
            QCOMPARE(received[i].y, expected[i].y);
            QCOMPARE(received[i].nFlags, expected[i].nFlags);
            QCOMPARE(received[i].zDelta, expected[i].zDelta);
        }
    }
};

QTEST_MAIN(PaneInputTest)
#include "PaneInputTest.moc"

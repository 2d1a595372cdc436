/*
 * Runs the whole desktop shell in a scratch folder and drives the preview canvas with simulated
 * mouse, key and wheel events. Results are read from three places: the view's own fields, the
 * canvas's pixel buffer and the first pane of the status bar. The soft keys and the five-way key
 * get single-colour pictures, so one pixel tells which state is drawn. Some looks are drawn at
 * once and others only by a later repaint, so a test settles the preview just where a repaint is
 * due.
 */
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "ShellTestSupport.h"

#include <QLabel>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// The colours for the normal and the selected soft keys and for the lit five-way key; they must
// differ from one another for a one-pixel check to mean anything.
const QColor kPlain(120, 0, 0);
const QColor kPressed(0, 200, 0);
const QColor kLit(255, 255, 0);

// Reads the back buffer instead of grabbing the widget, so looking at a pixel triggers no paint of
// its own.
QColor Shown(CPreviewPane& preview, int x, int y) { return preview.Canvas().Pixels().pixelColor(x, y); }

void Wheel(QWidget& canvas, int delta)
{
    QWheelEvent wheel(QPointF(5, 5), canvas.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&canvas, &wheel);
}

} // namespace

// The desktop program's pane hands every event to the simulated phone.
class PreviewInputTest : public QObject {
    Q_OBJECT

private:
    // Created in this order and released in reverse, so the shell starts and stops while its
    // settings and folder still exist.
    std::unique_ptr<ScopedUserSettings> m_pSettings;
    std::unique_ptr<ScopedWorkDir> m_pDir;
    std::unique_ptr<RunningShell> m_pShell;

    CPreviewPane& Preview() { return m_pShell->Preview(); }
    CLumvexView& View() { return Preview().View(); }
    PaneCanvas& Canvas() { return Preview().Canvas(); }

private slots:
    void init()
    {
        m_pSettings = std::make_unique<ScopedUserSettings>();
        m_pDir = std::make_unique<ScopedWorkDir>();
        WritePicture("icons/softkey_lft_bg_std.png", 120, 36, kPlain);
        WritePicture("icons/softkey_rgt_bg_std.png", 120, 36, kPlain);
        WritePicture("icons/softkey_lft_bg_sel.png", 120, 36, kPressed);
        WritePicture("icons/softkey_rgt_bg_sel.png", 120, 36, kPressed);
        WritePicture("icons/fiveway_up_sel.png", 20, 16, kLit);
        // Started after the pictures are written, so that the first paint already finds them.
        m_pShell = std::make_unique<RunningShell>();
        QVERIFY(m_pShell->Started());
    }

    void cleanup()
    {
        m_pShell.reset();
        m_pDir.reset();
        m_pSettings.reset();
    }

    void thePointerPositionShowsInTheStatusBar()
    {
        QTest::mouseMove(&Canvas(), QPoint(10, 20));
        // Checked without settling: the text must change while the move event is being handled.
        QCOMPARE(m_pShell->Frame().StatusPane(0)->text(), QStringLiteral("X = 10 Y = 20"));
        QTest::mouseMove(&Canvas(), QPoint(300, 430));
        QCOMPARE(m_pShell->Frame().StatusPane(0)->text(), QStringLiteral("X = 300 Y = 430"));
    }

    void clicksAndHoversNavigate()
    {
        // The display covers x 72 to 312 and y 122 to 442, and its bottom 36 rows hold two keys
        // 120 wide. (250, 420) therefore hits the right one.
        QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 420));
        QCOMPARE(View().m_nScreen, int(SCREEN_MAINMENU));
        SettlePreview(Preview());

        QTest::mouseMove(&Canvas(), QPoint(110, 185));
        // The focus frame encloses the pointer: 110 lies between 89 and 138, and 185 between 165
        // and 214.
        QCOMPARE(View().m_rcFocus, (Rect{89, 165, 138, 214}));
        QTest::mouseMove(&Canvas(), QPoint(190, 260));
        QCOMPARE(View().m_curMenuItem.strLabel, std::string("通讯录"));
        QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 260));
        QCOMPARE(View().m_nScreen, int(SCREEN_CONTACTS));

        // Press, release, double-click, release on the music key.
        QTest::mouseClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 570));
        QCOMPARE(View().m_nScreen, int(SCREEN_MULTIMEDIA));
        QTest::mouseDClick(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 570));
        QCOMPARE(View().m_nScreen, int(SCREEN_MUSICPLAYER));
    }

    void aPressedKeyShowsUntilTheRelease()
    {
        QCOMPARE(Shown(Preview(), 80, 430), kPlain);
        QTest::mousePress(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 420));
        // No settling here on purpose: the pressed look must be in the buffer as soon as the press
        // returns.
        QCOMPARE(Shown(Preview(), 80, 430), kPressed);
        // Showing the pane again does not take it away.
        Canvas().repaint();
        QCOMPARE(Shown(Preview(), 80, 430), kPressed);
        QTest::mouseRelease(&Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 420));
        // The normal look comes back only with the repaint that follows the release, so that
        // repaint has to run first.
        SettlePreview(Preview());
        QCOMPARE(Shown(Preview(), 80, 430), kPlain);
        QVERIFY(View().m_bOptionMenu);
    }

    void theArrowKeysLightTheFiveWayKey()
    {
        // Setting the field alone draws nothing, hence the explicit repaint request and the wait
        // for it.
        View().m_nScreen = SCREEN_FMRADIO;
        Canvas().Invalidate(false);
        SettlePreview(Preview());
        // Bottom 5 above the 36-high soft-key bar: (78, 385) to (98, 401).
        QTest::keyPress(&Canvas(), Qt::Key_Up);
        QCOMPARE(Shown(Preview(), 80, 390), kLit);
        // The light was drawn directly, with no repaint pending; the release, by contrast, must
        // request one.
        QVERIFY(!Canvas().RepaintPending());
        QTest::keyRelease(&Canvas(), Qt::Key_Up);
        QVERIFY(Canvas().RepaintPending());
    }

    void theWheelStepsTheLevels()
    {
        Wheel(Canvas(), 120);
        QCOMPARE(View().m_nSignalLevel, 4);
        QVERIFY(Canvas().RepaintPending());
        // The two directions act on different levels: forward is checked on the signal, backward
        // on the battery.
        Wheel(Canvas(), -120);
        QCOMPARE(View().m_nBatteryLevel, 0);
    }
};

QTEST_MAIN(PreviewInputTest)
#include "PreviewInputTest.moc"

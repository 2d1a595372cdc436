#include "FileCaching.h"
#include "FileVersions.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "ShellTestSupport.h"
#include "ThemeWatcher.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Long enough for a loaded machine; a working watcher takes a fraction of it.
constexpr int kDeadlineMs = 5000;
// Longer than the watcher gathers a burst of changes.
constexpr int kAfterBurstMs = 400;

QRgb LeftSoftKey(RunningShell& shell) { return shell.Preview().Canvas().Pixels().pixel(74, 408); }

QString Absolute(const char* relative) { return QDir::cleanPath(QDir::current().absoluteFilePath(relative)); }

} // namespace

// The GUI repaints the preview by itself when a theme file is saved.
class ThemeWatcherTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;
    std::unique_ptr<ScopedWorkDir> m_pDir;
    std::unique_ptr<RunningShell> m_pShell;
    std::unique_ptr<QSignalSpy> m_pPaints;

    void Start()
    {
        m_pShell = std::make_unique<RunningShell>();
        QVERIFY(m_pShell->Started());
        m_pPaints = std::make_unique<QSignalSpy>(&m_pShell->Preview(), &CPreviewPane::Painted);
    }

    // Waits for the first repaint, then long enough to see a second one if any came.
    void ExpectOneRepaint()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_pPaints->count() >= 1, kDeadlineMs);
        QTest::qWait(kAfterBurstMs);
        SettlePreview(m_pShell->Preview());
        QCOMPARE(m_pPaints->count(), 1);
        m_pPaints->clear();
    }

private slots:
    void init()
    {
        m_pSettings = std::make_unique<ScopedUserSettings>();
        m_pDir = std::make_unique<ScopedWorkDir>();
        ForgetAllCachedFiles();
        WritePicture("icons/softkey_lft_bg_std.png", 120, 36, Qt::red, "BMP");
    }

    void cleanup()
    {
        m_pPaints.reset();
        m_pShell.reset();
        m_pDir.reset();
        m_pSettings.reset();
    }

    void aPictureSavedInPlaceRepaintsOnceWithoutInput()
    {
        Start();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::red).rgb());
        QVERIFY(m_pShell->Preview().Watcher().WatchedPaths().contains(Absolute("icons/softkey_lft_bg_std.png")));
        RewritePictureInPlace("icons/softkey_lft_bg_std.png", 120, 36, Qt::green);
        ExpectOneRepaint();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::green).rgb());
    }

    void twentySavedFilesMakeOneRepaint()
    {
        Start();
        // A wide window, so that the saves, each seen by the watcher as it happens, surely fall in one.
        m_pShell->Preview().Watcher().SetBurstWindow(1500);
        for (int i = 0; i < 19; ++i) {
            WritePicture(QStringLiteral("icons/new_%1.png").arg(i).toStdString(), 4, 4, Qt::blue);
            QCoreApplication::processEvents();
        }
        ReplacePictureByRename("icons/softkey_lft_bg_std.png", 120, 36, Qt::blue);
        QCoreApplication::processEvents();
        QVERIFY(m_pShell->Preview().Watcher().RepaintScheduled());
        ExpectOneRepaint();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::blue).rgb());
    }

    void aFileReplacedByRenameIsWatchedAgain()
    {
        Start();
        ReplacePictureByRename("icons/softkey_lft_bg_std.png", 120, 36, Qt::green);
        ExpectOneRepaint();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::green).rgb());
        QVERIFY(m_pShell->Preview().Watcher().WatchedPaths().contains(Absolute("icons/softkey_lft_bg_std.png")));
        RewritePictureInPlace("icons/softkey_lft_bg_std.png", 120, 36, Qt::blue);
        ExpectOneRepaint();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::blue).rgb());
    }

    void aFolderThatAppearsLaterIsSeenFromItsParent()
    {
        QVERIFY(QDir("icons").removeRecursively());
        Start();
        QVERIFY(m_pShell->Preview().Watcher().WatchedPaths().contains(Absolute(".")));
        WritePicture("icons/softkey_lft_bg_std.png", 120, 36, Qt::red, "BMP");
        QTRY_COMPARE_WITH_TIMEOUT(LeftSoftKey(*m_pShell), QColor(Qt::red).rgb(), kDeadlineMs);
        QVERIFY(m_pShell->Preview().Watcher().WatchedPaths().contains(Absolute("icons")));
    }

    void theWatchMovesWithTheImageFolderChosenInTheCommandPane()
    {
        WritePicture("themes/blue/softkey_lft_bg_std.png", 120, 36, Qt::blue, "BMP");
        Start();
        ScriptedBrowser browser;
        browser.answers = {Absolute("themes/blue").toStdString()};
        m_pShell->Form().SetFolderBrowser(browser.Browser());
        m_pShell->Form().OnChooseIconFolder();
        SettlePreview(m_pShell->Preview());
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::blue).rgb());
        const QStringList watched = m_pShell->Preview().Watcher().WatchedPaths();
        QVERIFY(watched.contains(Absolute("themes/blue")));
        QVERIFY(!watched.contains(Absolute("icons")));
        QVERIFY(!watched.contains(Absolute("icons/softkey_lft_bg_std.png")));

        m_pPaints->clear();
        RewritePictureInPlace("themes/blue/softkey_lft_bg_std.png", 120, 36, Qt::green);
        ExpectOneRepaint();
        QCOMPARE(LeftSoftKey(*m_pShell), QColor(Qt::green).rgb());
    }
};

QTEST_MAIN(ThemeWatcherTest)
#include "ThemeWatcherTest.moc"

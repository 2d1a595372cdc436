#include "FileCaching.h"
#include "FileVersions.h"
#include "CommandIds.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "Paths.h"
#include "PreviewPane.h"
#include "ShellTestSupport.h"
#include "ThemeWatcher.h"

#include <QAction>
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

// A point under a header of the default height (37) and inside one of 57.
QRgb UnderTheHeader(RunningShell& shell) { return shell.Preview().Canvas().Pixels().pixel(80, 170); }

std::string HeaderIni(int nPaddingTop)
{
    return "[ZHeader_1]\r\nPadding_Top=" + std::to_string(nPaddingTop) + "\r\nPadding_Bottom=5\r\n";
}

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

    // The layout is the theme's as much as its pictures are: an ini edit shows with no restart.
    void anIniEditMovesTheHeaderWithoutInput()
    {
        WriteFile("ini/common.ini", HeaderIni(5));
        WritePicture("icons/header_bg_std.png", 240, 10, Qt::magenta);
        Start();
        m_pShell->Preview().View().ChangeScreen(SCREEN_MAINMENU);
        m_pShell->Preview().Invalidate(true);
        SettlePreview(m_pShell->Preview());
        QCOMPARE(m_pShell->Preview().View().m_nHeaderHeight, 37);
        QVERIFY(UnderTheHeader(*m_pShell) != QColor(Qt::magenta).rgb());

        m_pPaints->clear();
        WriteFile("ini/common.ini", HeaderIni(25));
        ExpectOneRepaint();
        QCOMPARE(m_pShell->Preview().View().m_nHeaderHeight, 57);
        QCOMPARE(UnderTheHeader(*m_pShell), QColor(Qt::magenta).rgb());
        QCOMPARE(m_pShell->Preview().View().m_nScreen, int(SCREEN_MAINMENU));
    }

    // A designer edits the highlight's pictures with the row lit: it must stay lit.
    void aHoveredRowStaysLitUntilTheLayoutMoves()
    {
        WriteFile("ini/common.ini", HeaderIni(5));
        Start();
        CLumvexView& view = m_pShell->Preview().View();
        view.ChangeScreen(SCREEN_CONTACTS);
        m_pShell->Preview().Invalidate(true);
        SettlePreview(m_pShell->Preview());
        view.OnMouseMove(100, 200);
        SettlePreview(m_pShell->Preview());
        QVERIFY(!view.m_curListRow.rect.IsEmpty());

        // A loaded machine may report one rewrite as two changes apart: they are one save here.
        m_pShell->Preview().Watcher().SetBurstWindow(1500);
        m_pPaints->clear();
        RewritePictureInPlace("icons/softkey_lft_bg_std.png", 120, 36, Qt::green);
        ExpectOneRepaint();
        QVERIFY(!view.m_curListRow.rect.IsEmpty());

        WriteFile("ini/common.ini", HeaderIni(25));
        ExpectOneRepaint();
        QVERIFY(view.m_curListRow.rect.IsEmpty());
    }

    void anotherIniFolderIsLaidOutAtOnce()
    {
        WriteFile("themes/tall/common.ini", HeaderIni(25));
        Start();
        m_pShell->Preview().View().m_nSignalLevel = 1;
        ScriptedBrowser browser;
        browser.answers = {Absolute("themes/tall").toStdString()};
        m_pShell->Form().SetFolderBrowser(browser.Browser());
        m_pShell->Form().OnChooseIniFolder();
        SettlePreview(m_pShell->Preview());
        const CLumvexView& view = m_pShell->Preview().View();
        QCOMPARE(view.m_nHeaderHeight, 57);
        QCOMPARE(view.m_strCommonIni, Absolute("themes/tall").toStdString() + NativeSeparator() + "common.ini");
        // The grid sits under the taller header; the screen and the levels stay.
        QCOMPARE(view.m_aMenuItems[0].rect.top, 122 + 57 + 4 + 2);
        QCOMPARE(view.m_rcFocus, view.m_aMenuItems[4].rect);
        QCOMPARE(view.m_nSignalLevel, 1);
        QCOMPARE(view.m_nScreen, int(SCREEN_IDLE));
    }

    void reloadingByHandTakesTheFilesAsTheyAreNow()
    {
        WriteFile("ini/common.ini", HeaderIni(5));
        Start();
        WriteFile("ini/common.ini", HeaderIni(15));
        // Before the watcher has gathered the change.
        m_pShell->Frame().Command(ID_VIEW_RELOAD_THEME)->trigger();
        QCOMPARE(m_pShell->Preview().View().m_nHeaderHeight, 47);
    }

    void theWatchMovesWithTheImageFolderChosenInTheCommandPane()
    {
        WritePicture("themes/blue/softkey_lft_bg_std.png", 120, 36, Qt::blue, "BMP");
        Start();
        ScriptedBrowser browser;
        browser.answers = {Absolute("themes/blue").toStdString()};
        m_pShell->Form().SetFolderBrowser(browser.Browser());
        m_pShell->Form().OnChooseIconFolder();
        // The choice is saved to cfg\cfg.ini at once: the report of that save comes and goes first.
        QTest::qWait(kAfterBurstMs);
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

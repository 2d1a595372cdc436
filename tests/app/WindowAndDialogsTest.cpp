/*
 * Runs the main window the way a user would and checks zoom, language, window geometry, saved
 * pictures, suggested names and the change of theme folder. Most tests stand in a scoped working
 * folder with scoped settings, start a RunningShell, trigger commands or call the preview tools,
 * and settle the shell before measuring anything that depends on layout. What must survive a
 * restart is checked by ending one shell with Exit inside a block and starting another on the same
 * settings. Two tests need no shell and only compare plain functions with tables of expected
 * results.
 */
#include "CommandIds.h"
#include "DialogFolders.h"
#include "Language.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "PreviewTools.h"
#include "Public.h"
#include "ShellTestSupport.h"
#include "ThemeKit.h"
#include "WindowState.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

QPoint ViewportCentre(CPreviewPane& preview) { return preview.viewport()->rect().center(); }

// Delivers one wheel turn straight to the widget. sendEvent returns only after the event is
// handled, so callers can read the result on the next line, and the event may live on the stack. A
// delta of 120 is one notch of an ordinary wheel.
void Wheel(QWidget* target, int nDelta, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// The main window around the preview: its size and zoom, what it keeps between starts, the
// dialogs' folders and names, what the status bar says after a command.
class WindowAndDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void zoomKeepsTheDisplayInTheMiddle()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        shell.Frame().resize(900, 700);
        CPreviewTools& tools = *shell.App().PreviewTools();
        // The order goes up and then down, so centring is tested both when the canvas grows and
        // when it shrinks. It ends on 3, from which the wheel steps below go to 4 and back.
        for (int nZoom : {2, 4, 3}) {
            tools.SetZoom(nZoom);
            SettleShell(shell);
            // Within one zoomed pixel of the viewport's centre.
            const QPoint offset = shell.Preview().DisplayCentreInViewport() - ViewportCentre(shell.Preview());
            QVERIFY2(std::abs(offset.x()) <= nZoom && std::abs(offset.y()) <= nZoom, qPrintable(QString::number(nZoom)));
        }
        // Ctrl and the wheel zoom, still about the display; the plain wheel is the phone's.
        Wheel(&shell.Preview().Canvas(), 120, Qt::ControlModifier);
        QCOMPARE(tools.Zoom(), 4);
        SettleShell(shell);
        // The wheel was turned at (10, 10) of the canvas, near its corner. Zooming about the
        // pointer would carry the display away from the middle; the tolerance is again one zoomed
        // pixel, now 4.
        const QPoint offset = shell.Preview().DisplayCentreInViewport() - ViewportCentre(shell.Preview());
        QVERIFY(std::abs(offset.x()) <= 4 && std::abs(offset.y()) <= 4);
        Wheel(&shell.Preview().Canvas(), -120, Qt::ControlModifier);
        QCOMPARE(tools.Zoom(), 3);
        // The plain wheel must change the signal level and leave the zoom alone, so the level is
        // noted first.
        const int nSignal = shell.Preview().View().m_nSignalLevel;
        Wheel(&shell.Preview().Canvas(), 120, Qt::NoModifier);
        QCOMPARE(tools.Zoom(), 3);
        QVERIFY(shell.Preview().View().m_nSignalLevel != nSignal);
        // The read-out in the status bar follows.
        const QList<QLabel*> labels = shell.Frame().StatusBar()->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) { return label->text() == "300%"; }));
    }

    void theLanguageIsChosenAndKept()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        auto fileMenu = [](RunningShell& shell) { return shell.Frame().menuBar()->actions().value(0)->text(); };
        // Finds the language submenu by its caption, which carries both languages and so matches
        // before and after a switch. In the submenu, entry 1 is Chinese and entry 2 is English.
        auto choose = [](RunningShell& shell, int nChoice) {
            for (QAction* action : shell.Frame().PopupMenu(2)->actions())
                if (action->menu() && action->text() == QStringLiteral("语言 / Language"))
                    action->menu()->actions().value(nChoice)->trigger();
        };
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        // Declared outside the block because it is compared with the second shell's picture after
        // the first is gone.
        QImage chineseDisplay;
        {
            RunningShell shell;
            QCOMPARE(fileMenu(shell), QStringLiteral("文件(&F)"));
            // Qt's own buttons speak the same language, where Qt's catalogues are installed.
            if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_zh_CN.qm"))
                QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
            SettleShell(shell);
            // Cuts out the phone's display alone, 240 by 320 at (72, 122) of the pane.
            chineseDisplay = Rgb(shell.Preview().Canvas().Pixels()).copy(72, 122, 240, 320);
            choose(shell, 2);
            // The menu is polled, so the switch may take effect a little after the trigger, but
            // without a restart.
            QTRY_COMPARE(fileMenu(shell), QStringLiteral("&File"));
            shell.Exit();
        }
        // The first shell has ended, so English can only come from the stored choice.
        RunningShell again;
        QCOMPARE(fileMenu(again), QStringLiteral("&File"));
        QCOMPARE(static_cast<QPushButton*>(again.Form().GetDlgItem(1004))->text(), QStringLiteral("Reset all"));
        // The handset program's own menu-bar items and the phone's captions are not the shell's to translate.
        QCOMPARE(again.Frame().menuBar()->actions().value(4)->text(), QStringLiteral("Папка/Скин"));
        SettleShell(again);
        // The phone's display must be the same pixel for pixel, although the shell around it now
        // speaks English.
        QCOMPARE(Rgb(again.Preview().Canvas().Pixels()).copy(72, 122, 240, 320), chineseDisplay);
        choose(again, 1);
        QTRY_COMPARE(fileMenu(again), QStringLiteral("文件(&F)"));
    }

    void theLanguageFollowsTheLocaleUnlessChosen()
    {
        const struct {
            const char* chosen;
            const char* locale;
            const char* effective;
        } cases[] = {
            {"", "zh_CN", "zh_CN"}, {"", "zh_TW", "zh_CN"}, {"", "en_US", "en"}, {"", "de_DE", "en"},
            {"", "C", "zh_CN"},     {"en", "zh_CN", "en"},  {"zh_CN", "en_US", "zh_CN"},
        };
        // An explicit choice wins over the locale: "en" stays English under zh_CN. Otherwise zh_TW
        // falls back to zh_CN, de_DE to English, and the plain "C" locale counts as Chinese.
        for (const auto& c : cases)
            QCOMPARE(Language::Effective(QLatin1String(c.chosen), QLatin1String(c.locale)), QLatin1String(c.effective));
    }

    void fitToWindowTakesTheLargestZoomThePhoneFits()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        // Read only after the sample is written, since the picture comes from it. Every case below
        // is a multiple or fraction of this size, so an empty one would make them meaningless.
        const QSize phone = QImage(QStringLiteral("cfg/2.png")).size();
        QVERIFY(!phone.isEmpty());
        RunningShell shell;
        CPreviewPane& preview = shell.Preview();
        struct Case {
            QSize room;
            double zoom;
        };
        // Below 1 the phone is shrunk to the room it has; above, only whole zooms keep pixels sharp.
        const Case cases[] = {{phone / 2, 0.5}, {QSize(phone.width() * 2, phone.height() * 3 / 4), 0.75},
                              {phone * 2 + QSize(4, 4), 2}, {phone * 3 - QSize(1, 0), 2},
                              {phone * 3, 3}, {phone * 9, 4}};
        // The tighter side decides: a room twice as wide but only three quarters as high gives
        // 0.75, and three times the phone less one pixel of width gives 2. Spare room is not used
        // for fractions above 1, and nine times the phone still gives 4, the upper limit.
        for (const Case& c : cases) {
            // The window grows by what the viewport lacks.
            const QSize lack = c.room - preview.maximumViewportSize();
            shell.Frame().resize(shell.Frame().size() + lack);
            SettleShell(shell);
            // Makes sure the window really took the size; otherwise the zoom would be judged
            // against another room.
            QCOMPARE(preview.maximumViewportSize(), c.room);
            shell.Frame().Command(ID_VIEW_ZOOM_FIT)->trigger();
            QCOMPARE(shell.App().PreviewTools()->Zoom(), c.zoom);
        }
    }

    void aPhoneShrunkToFitIsStillOperated()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        CPreviewTools& tools = *shell.App().PreviewTools();
        // The whole zoom comes first so that a known value, 2, is stored before the fraction is
        // set.
        tools.SetZoom(2);
        tools.SetZoom(0.5);
        SettleShell(shell);
        PaneCanvas& canvas = shell.Preview().Canvas();
        const Rect extent = shell.Preview().View().PaneExtent();
        // Half of an odd width may be rounded up: 385 would allow 193.
        QVERIFY(canvas.width() <= (extent.Width() + 1) / 2);
        // No whole zoom is checked, the read-out says the fraction, and nothing is stored.
        for (int nZoom = 1; nZoom <= kLargestZoom; ++nZoom)
            QVERIFY(!shell.Frame().Command(ID_VIEW_ZOOM_1 + nZoom - 1)->isChecked());
        const QList<QLabel*> labels = shell.Frame().StatusBar()->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* label) { return label->text() == "50%"; }));
        // Read through a separate settings object, the stored zoom is still 2, so the step to 0.5
        // was not written.
        QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, "Local AppWizard-Generated Applications", "Lumvex")
                     .value("Preview/Zoom")
                     .toInt(),
                 2);
        // The right soft key at (250, 425) of the pane, drawn at half its size.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(125 + 1, 212 + 1));
        // Canvas point (126, 213) at half size stands for about (252, 426) of the pane, so the
        // click must be scaled back by the zoom before it can hit the key.
        QTRY_COMPARE(shell.Preview().View().m_nScreen, int(SCREEN_MAINMENU));
        // The steps go on from the whole zooms.
        shell.Frame().Command(ID_VIEW_ZOOM_IN)->trigger();
        // From 0.5 the next step in is 1, not 1.5 or a doubling of some stored value.
        QCOMPARE(tools.Zoom(), 1.0);
        QVERIFY(shell.Frame().Command(ID_VIEW_ZOOM_1)->isChecked());
    }

    void theWindowZoomAndFoldersAreKeptBetweenStarts()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        const QString pictures = QString::fromStdString(MakeFolder("pictures"));
        const QSize size(700, 520);
        {
            RunningShell shell;
            shell.Frame().resize(size);
            // Set after the resize, because a splitter shares out its widths anew when its own
            // width changes.
            shell.Frame().Splitter()->setSizes({310, 390});
            SettleShell(shell);
            shell.App().PreviewTools()->SetZoom(2);
            QSettings kept;
            DialogFolders::Remember(kept, DialogFolders::kPictures, pictures);
            // Exit comes before the block ends, so whatever the program stores on leaving is there
            // for the next shell.
            shell.Exit();
        }
        RunningShell again;
        QCOMPARE(again.Frame().size(), size);
        QCOMPARE(again.Frame().Splitter()->sizes().value(0), 310);
        QCOMPARE(again.App().PreviewTools()->Zoom(), 2);
        QSettings kept;
        // Compared as QDir objects, so that two spellings of the same path do not count as
        // different.
        QCOMPARE(QDir(DialogFolders::LastFolder(kept, DialogFolders::kPictures)), QDir(pictures));
        // A folder that is gone gives the working folder.
        QVERIFY(QDir(pictures).removeRecursively());
        // The entry still names the removed folder, so its existence has to be checked at each
        // reading, not just when it is remembered.
        QCOMPARE(DialogFolders::LastFolder(kept, DialogFolders::kPictures), QDir::currentPath());
    }

    void theFirstWindowShowsTheWholePhoneWhereTheScreenAllows()
    {
        struct Case {
            QSize wanted;
            QRect available;
            QRect expected;
        };
        // The window is cut to the available area and centred in what is left. 900 by 950 in 1600
        // by 1060 leaves 700 and 110, hence the corner (350, 55). With 570 of height it is cut to
        // that and starts at the area's own top, 30, while x is (1024 - 900) / 2 = 62. When both
        // sides are too large, the window fills the area.
        const Case cases[] = {
            {{900, 950}, {0, 0, 1600, 1060}, {350, 55, 900, 950}},
            {{900, 950}, {0, 30, 1024, 570}, {62, 30, 900, 570}},
            {{1200, 950}, {0, 0, 1024, 600}, {0, 0, 1024, 600}},
        };
        for (const Case& c : cases)
            QCOMPARE(FirstWindowGeometry(c.wanted, c.available), c.expected);
    }

    void savingSaysWhatWasWrittenWhere()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        CPreviewTools& tools = *shell.App().PreviewTools();
        QStatusBar* status = shell.Frame().StatusBar();

        const QString whole = QDir::current().filePath(QStringLiteral("whole.png"));
        QVERIFY(tools.SavePreview(whole));
        QVERIFY2(status->currentMessage().contains(QDir::toNativeSeparators(whole)), qPrintable(status->currentMessage()));

        const QString display = QDir::current().filePath(QStringLiteral("display.png"));
        // With true as second argument only the display is saved, without the phone around it; the
        // file is read back below and compared with that part of the canvas.
        QVERIFY(tools.SavePreview(display, true));
        QVERIFY(status->currentMessage().contains(QDir::toNativeSeparators(display)));
        QCOMPARE(Rgb(QImage(display)), Rgb(shell.Preview().Canvas().Pixels()).copy(72, 122, 240, 320));

        const QString absent = QDir::current().filePath(QStringLiteral("absent/x.png"));
        // The folder "absent" is never created, so the save has to fail.
        QVERIFY(!tools.SavePreview(absent));
        QVERIFY(status->currentMessage().contains(QDir::toNativeSeparators(absent)));
        // The failure message names the file too, so finding the path proves little; it must also
        // differ from the sentence used for success.
        QVERIFY(status->currentMessage() != QStringLiteral("已把预览窗格保存到 ") + QDir::toNativeSeparators(absent));
        QVERIFY(!QFileInfo::exists(absent));

        const QString sheet = QDir::current().filePath(QStringLiteral("sheet.png"));
        QVERIFY(tools.ExportScreens(sheet));
        QVERIFY(status->currentMessage().contains(QDir::toNativeSeparators(sheet)));
        tools.CopyPreview();
        QVERIFY(status->currentMessage().contains(QStringLiteral("x")));
    }

    void theSuggestedNameIsTheScreen()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        RunningShell shell;
        const std::pair<int, const char*> cases[] = {
            {SCREEN_IDLE, "00-idle.png"}, {SCREEN_FMRADIO, "03-fm-radio.png"}, {SCREEN_CREATEMESSAGE, "14-create-message.png"}};
        for (const auto& [nScreen, name] : cases) {
            // No repaint or settling follows, so the suggested name has to come from the field as
            // it stands: two digits, then lower-case words joined by hyphens.
            shell.Preview().View().m_nScreen = nScreen;
            QCOMPARE(shell.App().PreviewTools()->SuggestedName(), QString::fromLatin1(name));
        }
    }

    void aThemeFolderRestartsTheViewThere()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        // Kept as a full path, because opening the second folder changes the current one and
        // relative names would then resolve there.
        const QString first = QDir::currentPath();
        // Only the icon path is written here, so the "word" entry looked for later must have been
        // added by the program's own save. The escapes in the string leave a single backslash
        // after the "a".
        WriteFile("cfg/cfg.ini", "[icon]\npath=a\\\n");
        const QString second = QString::fromStdString(MakeFolder("second"));
        WriteFile("second/cfg/cfg.ini", "[icon]\npath=b\\\n");
        RunningShell shell;
        QCOMPARE(QString::fromStdString(g_strIconPath), QStringLiteral("a\\"));

        // One call has to move everything that depends on the folder: the current directory, the
        // global icon path, the field in the form and, once settled, the view.
        QVERIFY(shell.App().OpenThemeFolder(second));
        QCOMPARE(QDir::current(), QDir(second));
        QCOMPARE(QString::fromStdString(g_strIconPath), QStringLiteral("b\\"));
        QCOMPARE(static_cast<QLineEdit*>(shell.Form().GetDlgItem(1000))->text(), QStringLiteral("b\\"));
        SettleShell(shell);
        QCOMPARE(QString::fromStdString(shell.Preview().View().m_strIconPath), QStringLiteral("b\\"));
        // The first folder's paths were saved as at exit.
        QVERIFY(ReadFile((first + QStringLiteral("/cfg/cfg.ini")).toStdString()).find("word=fsdfsd") != std::string::npos);
        QCOMPARE(shell.App().RecentThemeFolders().Files().value(0), QFileInfo(second).absoluteFilePath());
        QVERIFY(shell.Frame().RecentThemeFoldersMenu()->isEnabled());

        // A folder that is not there changes nothing.
        QVERIFY(!shell.App().OpenThemeFolder(first + QStringLiteral("/gone")));
        // The failed call must leave the earlier switch in force, not return to the first folder.
        QCOMPARE(QDir::current(), QDir(second));
        QVERIFY(shell.Frame().StatusBar()->currentMessage().contains(QStringLiteral("gone")));
        // Steps back out of "second" before dir is destroyed, so the process is not left standing
        // in a subfolder of it.
        QVERIFY(QDir::setCurrent(first));
    }

    void aRestartWhoseWindowCannotBeBuiltEndsTheProgram()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        const QString other = QString::fromStdString(MakeFolder("other"));
        RunningShell shell;
        // Set only after the shell has started, so the failure strikes the window built for the
        // restart and not the first one.
        shell.App().SetFailingFrameStep(FrameStep::PreviewPane);
        // From the running program, as the menu command does it; the loop ends with status 1.
        bool bOpened = true;
        // A zero timer fires once exec is running. That matters because QCoreApplication::exit has
        // no effect without a running event loop. bOpened starts as true, so finding it false
        // shows that the call was made and returned.
        QTimer::singleShot(0, [&] { bOpened = shell.App().OpenThemeFolder(other); });
        // Keeps a broken restart from hanging the test: after five seconds the loop ends with 99,
        // which does not match the expected 1.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(!bOpened);
        QVERIFY(!shell.App().MainFrame());
    }
};

// The test class carries Q_OBJECT inside a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(WindowAndDialogsTest)
#include "WindowAndDialogsTest.moc"

/*
 * Exercises the designer's tools inside a running shell, and the program itself as a child process
 * for its help and version output. Most tests fill a scratch folder with the sample files or a few
 * pictures, start a shell there, act through menu commands or the tools object, and compare
 * pixels, status text or the check panel's report. Layout, painting and checking finish later than
 * the command that causes them, so tests settle the shell or poll before they look. The current
 * directory and the installed picture folder belong to the process, so tests that change them put
 * them back.
 */
#include "CommandIds.h"
#include "InstalledPictures.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PaneInput.h"
#include "PreviewPane.h"
#include "PreviewTools.h"
#include "ShellTestSupport.h"
#include "ThemeCheckPanel.h"
#include "ThemeKit.h"
#include "ToolProcess.h"

#include <QClipboard>
#include <QDir>
#include <QScreen>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// The default status of -1 marks a run that did not finish, so it cannot pass for an exit code of
// 0.
struct ProgramRun {
    int status = -1;
    QString out;
};

// Blocks for up to 30 seconds and returns the exit code with standard output alone. The English
// environment keeps the text independent of the machine's language. A program that does not start
// or finish yields the default result.
ProgramRun Orvanta(const QStringList& args)
{
    QProcess process;
    process.setProcessEnvironment(EnglishEnvironment());
    process.start(QStringLiteral(ORVANTA_PROGRAM), args);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

// The designer's tools of the desktop program: zoom, saving and copying the pane, the sheet
// of every screen, the check panel, the working folder from the command line.
class PreviewToolsTest : public QObject {
    Q_OBJECT

private slots:
    void aClickAtThreeTimesLandsWhereItIsDrawn()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        // WriteSampleFolder returns an error text, so an empty string means that the files were
        // written.
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        shell.App().PreviewTools()->SetZoom(3);
        SettleShell(shell);
        PaneCanvas& canvas = shell.Preview().Canvas();
        const Rect extent = shell.Preview().View().PaneExtent();
        QVERIFY(canvas.width() >= 3 * extent.Width());
        // The buffer keeps the unzoomed size, yet three times its width must cover the canvas. A
        // canvas 1000 wide needs at least 334 buffer columns, since 333 would leave one screen
        // column bare.
        QVERIFY(canvas.Pixels().width() * 3 >= canvas.width());

        // Through the view's own handlers: a click on the right soft key, drawn at three times its size.
        QCOMPARE(shell.Preview().View().m_nScreen, int(SCREEN_IDLE));
        // Gives (751, 1277) on the canvas; divided by 3 and rounded down, that is pane pixel (250,
        // 425). The odd offsets catch a conversion that works only on exact multiples.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(3 * 250 + 1, 3 * 425 + 2));
        QTRY_COMPARE(shell.Preview().View().m_nScreen, int(SCREEN_MAINMENU));
        SettleShell(shell);

        std::vector<ViewInput> inputs;
        // Replaces the handler that feeds the view, so from here on the events are only recorded
        // and the phone stays on its screen.
        canvas.SetInputHandler([&inputs](const ViewInput& input) { inputs.push_back(input); });
        // Any of the nine screen pixels of pane pixel (100, 200) is that pixel.
        shell.Preview().ensureVisible(300, 600, 10, 10);
        QTest::mouseMove(&canvas, QPoint(302, 600));
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(300, 602));
        // At least one move, one press and one release; stray moves may add more, but each must
        // still map to the same pane pixel.
        QTRY_VERIFY(inputs.size() >= 3);
        for (const ViewInput& input : inputs) {
            // 302 / 3 and 300 / 3 both round down to 100, as 600 / 3 and 602 / 3 both give 200.
            QCOMPARE(input.x, 100);
            QCOMPARE(input.y, 200);
        }
        QCOMPARE(int(inputs.back().kind), int(ViewInput::Kind::LButtonUp));

        // Drawn nearest-neighbour: every screen pixel of a pane pixel has its colour.
        const QImage shown = Rgb(canvas.grab().toImage());
        // The grab shows the zoomed widget, while the buffer holds the pane at its own size. Both
        // go through Rgb so that their pixel values can be compared.
        const QImage pane = Rgb(canvas.Pixels());
        for (const QPoint at : {QPoint(100, 200), QPoint(80, 130), QPoint(300, 430), QPoint(10, 10)})
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    QCOMPARE(shown.pixel(3 * at.x() + dx, 3 * at.y() + dy), pane.pixel(at));
    }

    void zoomStepsAndIsKeptInTheSettings()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        {
            RunningShell shell;
            CMainFrame& frame = shell.Frame();
            QCOMPARE(shell.App().PreviewTools()->Zoom(), 1);
            struct Step {
                int nID;
                int nZoom;
            };
            // The direct zoom commands have consecutive ids, so ID_VIEW_ZOOM_1 + 3 selects zoom 4.
            // The last step leaves 3, the value the second shell must find.
            const Step kSteps[] = {{ID_VIEW_ZOOM_IN, 2}, {ID_VIEW_ZOOM_IN, 3}, {ID_VIEW_ZOOM_IN, 4},
                                   {ID_VIEW_ZOOM_OUT, 3}, {ID_VIEW_ZOOM_RESET, 1}, {ID_VIEW_ZOOM_1 + 3, 4},
                                   {ID_VIEW_ZOOM_OUT, 3}};
            for (const Step& step : kSteps) {
                frame.Command(step.nID)->trigger();
                QCOMPARE(shell.App().PreviewTools()->Zoom(), step.nZoom);
                // The id is worked out backwards from the zoom, for example zoom 3 is
                // ID_VIEW_ZOOM_1 + 2. The check mark must follow however the zoom was changed.
                QVERIFY(frame.Command(ID_VIEW_ZOOM_1 + step.nZoom - 1)->isChecked());
            }
            QCOMPARE(frame.Command(ID_VIEW_ZOOM_IN)->shortcuts().value(0), QKeySequence("Ctrl+="));
            // The first shell must be closed and gone before the second starts; both share the
            // settings object declared outside the block.
            shell.Exit();
        }
        RunningShell again;
        QCOMPARE(again.App().PreviewTools()->Zoom(), 3);
        QCOMPARE(again.Preview().Canvas().Zoom(), 3);
    }

    void theSavedAndCopiedPreviewIsThePane()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        CPreviewTools& tools = *shell.App().PreviewTools();
        for (int nZoom : {1, 2}) {
            tools.SetZoom(nZoom);
            SettleShell(shell);
            const QString file = QDir::current().filePath(QStringLiteral("preview%1.png").arg(nZoom));
            QVERIFY(tools.SavePreview(file));
            // Taken from the unzoomed buffer, so at zoom 2 the file and the clipboard must still
            // hold the pane at its own size.
            const QImage pane = Rgb(shell.Preview().Canvas().Pixels());
            QCOMPARE(Rgb(QImage(file)), pane);
            tools.CopyPreview();
            QCOMPARE(Rgb(QGuiApplication::clipboard()->image()), pane);
        }
        // The target folder does not exist and saving must not create it; the failure shows in the
        // return value.
        QVERIFY(!tools.SavePreview(QDir::current().filePath(QStringLiteral("absent/preview.png"))));
    }

    void exportWritesTheSheetOfEveryScreen()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        const QString file = QDir::current().filePath(QStringLiteral("screens.png"));
        QVERIFY(shell.App().PreviewTools()->ExportScreens(file));
        const QImage sheet(file);
        // Eight columns of 240 pixels, each followed by a gap of 8, after a left margin of 8: 8 +
        // 8 * 248 = 1992.
        QCOMPARE(sheet.width(), 8 + 8 * (240 + 8));
        // The number of rows is left open. Two rows of 352 under the top margin make the least
        // height, 712.
        QVERIFY(sheet.height() >= 8 + 2 * (320 + 24 + 8));
        // The idle screen's tile is the pane's display.
        const QImage display = Rgb(shell.Preview().Canvas().Pixels()).copy(72, 122, 240, 320);
        QCOMPARE(Rgb(sheet).copy(8, 8, 240, 320), display);
    }

    void aMissingPhoneBodyIsNamedInTheStatusBar()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        // No sample files are written here, so the shell starts in a folder that lacks cfg/2.png.
        RunningShell shell;
        const QString message = shell.Frame().StatusPane(0)->text();
        QVERIFY2(message.contains(QStringLiteral("cfg\\2.png")), qPrintable(message));
        QVERIFY(message.contains(QDir::toNativeSeparators(QDir::currentPath())));
    }

    void theAdviceIsNotTheCommandThatWasUsed()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        MakeFolder("work");
        RunningShell shell(FrameStep::None, {"-C", "work"});
        QVERIFY(shell.Started());
        const QString message = shell.Frame().StatusPane(0)->text();
        QVERIFY2(message.contains(QStringLiteral("cfg\\2.png")), qPrintable(message));
        // The user has just given -C, so the message must offer a different way out instead of
        // repeating that command.
        QVERIFY2(!message.contains(QStringLiteral("orvanta -C")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("orvanta-theme template")), qPrintable(message));
    }

    // A folder with a theme alone shows the phone from the program's installed pictures, and says so once.
    void theInstalledPicturesStandInForMissingOnes()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        WritePicture("installed/cfg/2.png", 384, 800, Qt::darkGray);
        // Fully transparent, so that it counts as present without hiding what lies beneath.
        WritePicture("installed/cfg/data.png", 240, 320, QColor(0, 0, 0, 0));
        // The work folder has this picture itself, so the message must not list it among those
        // taken from elsewhere.
        WritePicture("work/cfg/e2.jpg", 240, 320, Qt::blue, "JPG");
        MakeFolder("work/icons");
        const QString start = QDir::currentPath();
        const QString installed = QDir::current().absoluteFilePath(QStringLiteral("installed/cfg"));
        // The path is absolute because the shell below moves into the work folder, where a
        // relative one would no longer lead here. The setting outlasts the shell and is cleared
        // after the block.
        SetInstalledPictureFolder(installed.toStdString());
        {
            RunningShell shell(FrameStep::None, {"-C", "work"});
            QVERIFY(shell.Started());
            SettlePreview(shell.Preview());
            const QString message = shell.Frame().StatusPane(0)->text();
            QVERIFY2(message.contains(QStringLiteral("cfg\\2.png、cfg\\data.png")), qPrintable(message));
            QVERIFY2(!message.contains(QStringLiteral("e2.jpg")), qPrintable(message));
            QVERIFY2(message.contains(QDir::toNativeSeparators(installed)), qPrintable(message));
            // x = 20 lies left of the display, which begins at 72, so the pixel belongs to the
            // phone body and proves that the installed 2.png was drawn.
            QCOMPARE(shell.Preview().Canvas().Pixels().pixel(20, 400), QColor(Qt::darkGray).rgb());
        }
        SetInstalledPictureFolder({});
        // The shell changed the current directory; it is put back before the scratch folder,
        // declared first, is released.
        QDir::setCurrent(start);
    }

    void startsInTheWorkingFolderGiven()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        const QString start = QDir::currentPath();
        WriteFile("work/cfg/cfg.ini", "[icon]\npath=mine\\\n");
        WritePicture("work/cfg/2.png", 384, 800, Qt::darkGray);
        {
            RunningShell shell(FrameStep::None, {"-C", "work"});
            QVERIFY(shell.Started());
            QCOMPARE(QDir::currentPath(), QDir(start).filePath("work"));
            // The value comes from the work folder's cfg.ini, so the program must have moved there
            // before it read its settings.
            QCOMPARE(shell.Preview().View().m_strIconPath, std::string("mine\\"));
            // The folder has its phone body, so the plain ready text shows and no message about
            // missing pictures.
            QCOMPARE(shell.Frame().StatusPane(0)->text(), QStringLiteral("就绪"));
        }
        QDir::setCurrent(start);
        {
            // A folder alone, as a file manager's "Open With" passes it.
            RunningShell shell(FrameStep::None, {QDir(start).filePath("work")});
            QVERIFY(shell.Started());
            QCOMPARE(QDir::currentPath(), QDir(start).filePath("work"));
        }
        QDir::setCurrent(start);
        // In turn: an option without its value, a folder that does not exist, an unknown option,
        // two files, and a help request behind a valid folder.
        const QStringList kBad[] = {{"-C"}, {"-C", "absent"}, {"--frobnicate"}, {"a.lum", "b.lum"}, {"-C", "work", "--help"}};
        for (const QStringList& args : kBad) {
            RunningShell shell(FrameStep::None, args);
            QVERIFY2(!shell.Started(), qPrintable(args.join(' ')));
            // A refused start must not move the process, not even for the last case, whose folder
            // exists.
            QCOMPARE(QDir::currentPath(), start);
        }
    }

    void helpAndVersionAnswerWithoutAWindow()
    {
        // Run as a separate process, so that the exit code and the printed text are the ones a
        // terminal user gets.
        const ProgramRun help = Orvanta({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("usage: orvanta [-C DIR] [FILE]")));
        const ProgramRun version = Orvanta({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("orvanta " ORVANTA_VERSION "\n"));
    }

    void theCheckPanelListsTheThemeAndFollowsIt()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        CThemeCheckPanel& panel = shell.App().PreviewTools()->CheckPanel();
        QVERIFY(panel.isHidden());
        shell.Frame().Command(ID_VIEW_THEME_CHECK)->trigger();
        QVERIFY(panel.isVisible());
        QVERIFY(shell.Frame().Command(ID_VIEW_THEME_CHECK)->isChecked());
        // The report is filled in after the panel opens, so the test polls until it holds pictures
        // before it trusts the problem count.
        QTRY_VERIFY(!panel.Report().pictures.empty());
        QCOMPARE(panel.Report().ProblemCount(), 0);
        QVERIFY2(panel.Summary().contains(QStringLiteral("没有问题")), qPrintable(panel.Summary()));
        QTreeWidget* list = panel.List();
        QVERIFY(list->topLevelItemCount() >= 15);

        // Choosing an entry of the main menu's group shows the main menu.
        QTreeWidgetItem* mainMenu = list->topLevelItem(SCREEN_MAINMENU);
        QVERIFY(mainMenu->text(0).contains(QStringLiteral("主菜单")));
        QTreeWidgetItem* entry = nullptr;
        // Column 1 holds the picture name and column 0 the state; the loop stops at the first
        // match, and entry stays null if there is none.
        for (int i = 0; i < mainMenu->childCount() && !entry; ++i)
            if (mainMenu->child(i)->text(1) == QStringLiteral("fm_std"))
                entry = mainMenu->child(i);
        QVERIFY(entry);
        // Emitted by hand in place of a double-click or the Enter key on the entry.
        emit list->itemActivated(entry, 0);
        QCOMPARE(shell.Preview().View().m_nScreen, int(SCREEN_MAINMENU));

        // A theme edit shows in the list after the next paint.
        QVERIFY(QFile::remove("icons/fm_std.png"));
        // Both folders hold a copy in the sample, and both must go before the picture counts as
        // missing.
        QVERIFY(QFile::remove("default_icons/fm_std.png"));
        // The panel checks again after a paint, so deleting the files alone would not be enough to
        // change its list.
        shell.Preview().Invalidate(true);
        SettleShell(shell);
        QTRY_COMPARE(panel.Report().ProblemCount(), 1);
        QVERIFY(panel.Summary().contains(QStringLiteral("1 个问题")));
        // Fetched again, because an item pointer taken before the new report need not be valid
        // once the list has been refilled.
        mainMenu = list->topLevelItem(SCREEN_MAINMENU);
        // A group with a problem opens by itself and carries the count of missing pictures in its
        // title.
        QVERIFY(mainMenu->isExpanded());
        QVERIFY(mainMenu->text(0).contains(QStringLiteral("缺 1")));
        // The missing picture heads its group.
        QCOMPARE(mainMenu->child(0)->text(1), QStringLiteral("fm_std"));
        QCOMPARE(mainMenu->child(0)->text(0), QStringLiteral("缺少"));
    }

    void theCheckPanelLeavesTheSmallWindowsPreviewItsRoom()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        RunningShell shell;
        QScreen* screen = shell.Frame().screen();
        QVERIFY(screen);
        // A window already as wide as the screen cannot grow by the panel.
        shell.Frame().setGeometry(screen->availableGeometry().left(), screen->availableGeometry().top(),
                                  screen->availableGeometry().width(), 480);
        // The new size has to take effect before the panel opens, since the panel's share is
        // measured against the window's width.
        SettleShell(shell);
        shell.Frame().Command(ID_VIEW_THEME_CHECK)->trigger();
        SettleShell(shell);
        const CThemeCheckPanel& panel = shell.App().PreviewTools()->CheckPanel();
        QVERIFY(panel.isVisible());
        QVERIFY2(shell.Preview().width() >= panel.width(),
                 qPrintable(QStringLiteral("preview %1, panel %2").arg(shell.Preview().width()).arg(panel.width())));
        // The panel may take a quarter of the window, with one pixel allowed for rounding: at most
        // 251 in a window 1000 wide. In a narrow window its minimum width applies instead.
        QVERIFY(panel.width() <= shell.Frame().width() / 4 + 1 || panel.width() <= panel.minimumWidth());
    }

    void theCheckPanelSaysWhichFolderEachFindingBelongsTo()
    {
        ScopedWorkDir dir;
        ScopedUserSettings settings;
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        // Accounts for the one problem under the program's own pictures; the theme's icons stay
        // complete and must report none.
        QVERIFY(QFile::remove("cfg/x.png"));
        // The added section accounts for the one problem in the ini folder. The rest of the file
        // is kept, so nothing else there can add to the count.
        WriteFile("ini/common.ini", ReadFile("ini/common.ini") + "[ZHeadr_1]\r\nPadding_Top=5\r\n");
        RunningShell shell;
        CThemeCheckPanel& panel = shell.App().PreviewTools()->CheckPanel();
        shell.Frame().Command(ID_VIEW_THEME_CHECK)->trigger();
        QTRY_VERIFY(!panel.Report().pictures.empty());
        const QString summary = panel.Summary();
        QVERIFY2(summary.contains(QStringLiteral("图片文件夹 icons\\：没有问题")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("ini 文件夹 ini\\：1 个问题")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("程序自己的图片 (cfg\\)：1 个问题")), qPrintable(summary));
        bool bIniGroup = false;
        // The ini finding needs a group of its own in the list as well as its line in the summary;
        // its position is left open, so every top-level title is looked at.
        for (int i = 0; i < panel.List()->topLevelItemCount(); ++i)
            bIniGroup = bIniGroup || panel.List()->topLevelItem(i)->text(0) == QStringLiteral("ini 文件夹 ini\\");
        QVERIFY(bIniGroup);
    }
};

QTEST_MAIN(PreviewToolsTest)
#include "PreviewToolsTest.moc"

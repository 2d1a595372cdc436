/*
 * Drives the desktop shell through QtTest and checks what a user meets: start-up, menus, toolbar,
 * status bar, focus, the about box and printing. Most tests first make a ScopedWorkDir, write any
 * files that start-up should read, and only then build a RunningShell, through which they reach
 * the frame and its two panes. Shown() and Compare() turn menus into plain rows that can be
 * matched against literal tables. WhenModalOpens() has to be called before the command that opens
 * a dialog, because that command does not return until the dialog closes.
 */
#include "AboutDlg.h"
#include "CommandIds.h"
#include "LockKeys.h"
#include "LumvexView.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "PanePrinting.h"
#include "PreviewPane.h"
#include "Public.h"
#include "ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTest>

// QtTest stores data columns as QVariant values, so addColumn and QFETCH need this type
// registered. It stands outside the unnamed namespace because the macro specializes a Qt template.
Q_DECLARE_METATYPE(FrameStep)

namespace {

// A menu entry as the user sees it: caption, first accelerator, greyed or not.
struct ShownItem {
    QString caption;  // empty for a separator
    // Portable text such as "Ctrl+PgDown", so the tables do not depend on the platform's native
    // key names. Empty when the action has no shortcut.
    QString keys;
    bool bEnabled;
};

// Flattens actions into rows in menu order. A separator is given the fixed row of two empty
// strings and true whatever its real state, which is why the expected tables write it as {"", "",
// true}.
QList<ShownItem> Shown(const QList<QAction*>& actions)
{
    QList<ShownItem> items;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            items.append({QString(), QString(), true});
        else
            items.append({action->text(), action->shortcut().toString(), action->isEnabled()});
    }
    return items;
}

// Matches rows pairwise, so order counts as well as content. A failing QCOMPARE returns from this
// helper only: the failure is recorded, but the calling test carries on with its next statement.
void Compare(const QList<ShownItem>& actual, const QList<ShownItem>& expected)
{
    // Must come before the loop, which uses the index of actual to read expected. A differing
    // length returns here.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual[i].caption, expected[i].caption);
        QCOMPARE(actual[i].keys, expected[i].keys);
        QCOMPARE(actual[i].bEnabled, expected[i].bEnabled);
    }
}

// Closes the modal dialog that opens next, handing it to `inspect` first.
void WhenModalOpens(std::function<void(QWidget*)> inspect)
{
    // A zero timer fires once an event loop runs, which here is the dialog's own nested loop. The
    // callback is moved into the lambda because this function has returned by then; whatever it
    // captures by reference must outlive the dialog.
    QTimer::singleShot(0, [inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        inspect(modal);
        // Ends the nested loop, so the call that opened the dialog can return to the test.
        modal->close();
    });
}

} // namespace

// Each private slot is a test, apart from init(), which QtTest calls before every one, and the
// slot ending in _data, which supplies rows to the test of the same name.
class ShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;

private slots:
    // Also runs before each data row, so every run gets its own settings object and does not share
    // one with the test before it.
    void init() { m_pSettings = std::make_unique<ScopedUserSettings>(); }

    void startUpShowsBothPanesWithTheStoredPaths()
    {
        ScopedWorkDir dir;
        // Written before the shell is built, because start-up reads these paths. The three values
        // differ so that a mix-up between the sections would show.
        WriteFile("cfg/cfg.ini", "[icon]\npath=themes/blue/\n[ini]\npath=themes/ini/\n[bg_pic]\npath=wall.jpg\n");
        RunningShell shell;
        QVERIFY(shell.Started());

        // The document read the paths before the panes were made.
        QCOMPARE(QString::fromStdString(g_strIconPath), QStringLiteral("themes/blue/"));
        QCOMPARE(QString::fromStdString(shell.Form().m_strIni), QStringLiteral("themes/ini/"));
        QCOMPARE(static_cast<QLineEdit*>(shell.Form().GetDlgItem(1003))->text(), QStringLiteral("wall.jpg"));
        // The stored ini folder with the file name appended: "themes/ini/" gives
        // "themes/ini/common.ini".
        QCOMPARE(QString::fromStdString(shell.Preview().View().m_strCommonIni), QStringLiteral("themes/ini/common.ini"));
        QCOMPARE(shell.Preview().View().m_nScreen, int(SCREEN_IDLE));

        QSplitter* splitter = shell.Frame().Splitter();
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), &shell.Form());
        QCOMPARE(splitter->widget(1), &shell.Preview());
        QCOMPARE(splitter->sizes().at(0), 260);
        QVERIFY(shell.Frame().isVisible());
        QCOMPARE(shell.Frame().windowTitle(), QStringLiteral("Orvanta 1.0420 - Orvanta"));

        // The pane holds at least the phone and the path labels; the rest scrolls.
        const Rect extent = shell.Preview().View().PaneExtent();
        QVERIFY(shell.Preview().Canvas().width() >= extent.Width());
        QVERIFY(shell.Preview().Canvas().height() >= extent.Height());
    }

    void statusBarPanes()
    {
        ScopedWorkDir dir;
        WritePicture("cfg/2.png", 384, 800, Qt::darkGray);
        RunningShell shell;
        CMainFrame& frame = shell.Frame();
        QCOMPARE(frame.StatusPane(0)->text(), QStringLiteral("就绪"));

        // The view writes into the message pane.
        shell.Preview().Canvas().SetStatusText("X = 10 Y = 20");
        QCOMPARE(frame.StatusPane(0)->text(), QStringLiteral("X = 10 Y = 20"));

        // Num Lock is left at its default and expected off, so pane 2 must stay empty between two
        // lit neighbours.
        LockKeys keys;
        keys.bCapsLock = true;
        keys.bScrollLock = true;
        frame.ShowLockKeys(keys);
        QCOMPARE(frame.StatusPane(1)->text(), QStringLiteral("大写"));
        QCOMPARE(frame.StatusPane(2)->text(), QString());
        QCOMPARE(frame.StatusPane(3)->text(), QStringLiteral("滚动"));
        // The fields are in the order Caps, Num, Scroll, so this lights Num alone. It also proves
        // that pane 1, lit a moment ago, is cleared again.
        frame.ShowLockKeys(LockKeys{false, true, false});
        QCOMPARE(frame.StatusPane(1)->text(), QString());
        QCOMPARE(frame.StatusPane(2)->text(), QStringLiteral("数字"));
        // Each indicator keeps room for its name while it is off.
        QVERIFY(frame.StatusPane(1)->minimumWidth() > frame.StatusPane(1)->fontMetrics().horizontalAdvance("大写"));
    }

    void lockKeysFromNativeModifiers()
    {
        // The native bits mean different things on each platform, so the platform name selects the
        // mapping. On xcb, 0x02 with 0x10 must give Caps and Num but not Scroll.
        const auto x11 = LockKeysFromNative(QStringLiteral("xcb"), 0x02 | 0x10);
        QVERIFY(x11);
        QVERIFY(x11->bCapsLock && x11->bNumLock && !x11->bScrollLock);
        const auto windows = LockKeysFromNative(QStringLiteral("windows"), 0x400);
        QVERIFY(windows);
        QVERIFY(!windows->bCapsLock && !windows->bNumLock && windows->bScrollLock);
        // An unknown platform yields no result at all, rather than one with every lock off, even
        // though the same 0x02 bit is set.
        QVERIFY(!LockKeysFromNative(QStringLiteral("offscreen"), 0x02));
    }

    void menu()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        const QList<QAction*> bar = shell.Frame().menuBar()->actions();
        // Four popups followed by two plain items without a menu.
        QCOMPARE(bar.size(), 6);
        const QStringList popups{"文件(&F)", "编辑(&E)", "查看(&V)", "帮助(&H)"};
        for (int i = 0; i < popups.size(); ++i) {
            QCOMPARE(bar[i]->text(), popups[i]);
            QVERIFY(bar[i]->menu());
        }
        // State right after start-up: the recent folders, the recent files and the command that
        // closes a comparison are greyed, while the rest can be used.
        Compare(Shown(bar[0]->menu()->actions()), {
            {"新建(&N)", "Ctrl+N", true}, {"打开(&O)...", "Ctrl+O", true}, {"保存(&S)", "Ctrl+S", true},
            {"另存为(&A)...", "", true}, {"", "", true},
            {"打开主题文件夹(&T)...", "Ctrl+Shift+O", true}, {"最近的主题文件夹", "", false}, {"", "", true},
            {"打印(&P)...", "Ctrl+P", true}, {"打印预览(&V)", "", true}, {"打印设置(&R)...", "", true}, {"", "", true},
            {"最近文件", "", false}, {"", "", true},
            {"保存预览...", "", true}, {"复制预览", "", true}, {"导出所有屏幕...", "", true}, {"", "", true},
            {"与主题比较...", "", true}, {"关闭比较", "", false}, {"", "", true},
            {"退出(&X)", "", true},
        });
        // No handler: greyed.
        Compare(Shown(bar[1]->menu()->actions()), {
            {"撤消(&U)", "Ctrl+Z", false}, {"", "", true},
            {"剪切(&T)", "Ctrl+X", false}, {"复制(&C)", "Ctrl+C", false}, {"粘贴(&P)", "Ctrl+V", false},
        });
        // Zooming out and the thumbnails start greyed, while zooming in and the original size are
        // available.
        Compare(Shown(bar[2]->menu()->actions()), {
            {"工具栏(&T)", "", true}, {"状态栏(&S)", "", true}, {"", "", true},
            {"主题检查", "", true}, {"重新载入主题", "F5", true}, {"检查元素", "Ctrl+I", true},
            {"标记缺失图片", "", true}, {"", "", true},
            {"屏幕(&R)", "", true}, {"下一屏幕", "Ctrl+PgDown", true}, {"上一屏幕", "Ctrl+PgUp", true},
            {"选项菜单", "", true}, {"缩略图", "", false}, {"", "", true},
            {"比较方式", "", true},
            {"放大", "Ctrl+=", true}, {"缩小", "Ctrl+-", false}, {"原始大小", "Ctrl+0", true},
            {"适合窗口", "Ctrl+9", true},
            {"1x", "", true}, {"2x", "", true}, {"3x", "", true}, {"4x", "", true}, {"", "", true},
            {"语言 / Language", "", true},
        });
        Compare(Shown(bar[3]->menu()->actions()), {{"关于 Orvanta(&A)...", "", true}});
        // The two plain items are there and never issue their commands.
        Compare(Shown({bar[4], bar[5]}), {{"Папка/Скин", "", false}, {"creatlist", "", false}});
        QVERIFY(!bar[4]->menu() && !bar[5]->menu());

        // Prompts: the status-bar text and the tooltip.
        QAction* save = shell.Frame().Command(ID_FILE_SAVE_AS);
        QCOMPARE(save->statusTip(), QStringLiteral("将活动文档以一个新文件名保存"));
        QCOMPARE(save->toolTip(), QStringLiteral("另存为"));
        QCOMPARE(shell.Frame().Command(ID_FILE_MRU_FILE1)->statusTip(), QStringLiteral("打开该文档"));

        // Second accelerators, and the pane keys that are in no menu.
        const auto keys = [&](int nID) { return shell.Frame().Command(nID)->shortcuts(); };
        QCOMPARE(keys(ID_EDIT_UNDO), (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
        QCOMPARE(keys(ID_EDIT_CUT), (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
        QCOMPARE(keys(ID_EDIT_COPY), (QList<QKeySequence>{QKeySequence("Ctrl+C"), QKeySequence("Ctrl+Ins")}));
        QCOMPARE(keys(ID_EDIT_PASTE), (QList<QKeySequence>{QKeySequence("Ctrl+V"), QKeySequence("Shift+Ins")}));
        QCOMPARE(keys(ID_NEXT_PANE), QList<QKeySequence>{QKeySequence("F6")});
        QCOMPARE(keys(ID_PREV_PANE), QList<QKeySequence>{QKeySequence("Shift+F6")});
    }

    void toolBar()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        QToolBar* toolBar = shell.Frame().ToolBar();
        QCOMPARE(shell.Frame().toolBarArea(toolBar), Qt::TopToolBarArea);
        QCOMPARE(toolBar->allowedAreas(), Qt::AllToolBarAreas);
        QVERIFY(toolBar->isMovable());
        QCOMPARE(toolBar->iconSize(), QSize(16, 15));

        const QList<QAction*> buttons = toolBar->actions();
        const int expected[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY,
                                ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT};
        // Guards the indexing of expected and tips in the loops below.
        QCOMPARE(buttons.size(), qsizetype(std::size(expected)));
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (expected[i] == ID_SEPARATOR) {
                QVERIFY(buttons[i]->isSeparator());
                continue;
            }
            // Compares pointers: the button has to be the very action that Command() returns, so
            // enabling, greying or checking that action reaches the button too.
            QCOMPARE(buttons[i], shell.Frame().Command(expected[i]));
            QVERIFY(!buttons[i]->icon().isNull());
        }
        // Empty strings hold the separators' places, so that index i means the same button here as
        // in expected.
        const QStringList tips{"新建", "打开", "保存", "", "剪切", "复制", "粘贴", "", "打印", "", "关于"};
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (!buttons[i]->isSeparator())
                QCOMPARE(buttons[i]->toolTip(), tips[i]);
        }
        QVERIFY(!shell.Frame().Command(ID_EDIT_CUT)->isEnabled());

        // Pointing at a button shows its prompt in the status bar.
        QWidget* newButton = toolBar->widgetForAction(shell.Frame().Command(ID_FILE_NEW));
        QTest::mouseMove(newButton);
        // The prompt arrives through the event loop after the mouse move, so this polls instead of
        // comparing once.
        QTRY_COMPARE(shell.Frame().StatusBar()->currentMessage(), QStringLiteral("建立新文档"));

        // View > Toolbar hides and shows it again, the check mark following.
        QAction* toggle = shell.Frame().Command(ID_VIEW_TOOLBAR);
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QVERIFY(toolBar->isHidden());
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(!toolBar->isHidden());
    }

    // Each row names the step made to fail, the debug message it must print and the number of
    // parts that exist by then. With the splitter failing, only the toolbar and the status bar are
    // there, hence 2.
    void creationStepsRunInOrder_data()
    {
        QTest::addColumn<FrameStep>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("madeBefore");  // how many of toolbar, status bar, splitter, command pane came first

        QTest::newRow("toolbar") << FrameStep::ToolBar << "Failed to create toolbar" << 0;
        QTest::newRow("status bar") << FrameStep::StatusBar << "Failed to create status bar" << 1;
        QTest::newRow("splitter") << FrameStep::Splitter << "Failed to CreateStaticSplitter" << 2;
        QTest::newRow("command pane") << FrameStep::CommandPane << "Failed to create command view pane" << 3;
        QTest::newRow("preview pane") << FrameStep::PreviewPane << "Failed to create preview pane" << 4;
    }

    void creationStepsRunInOrder()
    {
        QFETCH(FrameStep, failing);
        QFETCH(QString, message);
        QFETCH(int, madeBefore);
        ScopedWorkDir dir;

        CMainFrame frame;
        // Has to be set up before LoadFrame(). It also makes the test fail if the message is never
        // printed.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        QVERIFY(!frame.LoadFrame(failing));
        // Listed in creation order, which the loop below relies on. The command pane is searched
        // for under the splitter, so a missing splitter must be tested first.
        const bool made[] = {frame.ToolBar() != nullptr, frame.StatusBar() != nullptr, frame.Splitter() != nullptr,
                             frame.Splitter() && frame.Splitter()->findChild<CMyFormView*>()};
        // With madeBefore at 2 the array must read true, true, false, false. A part made too early
        // fails this just as a missing one does.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(made[i], i < madeBefore);
        // The preview pane comes last, so it must be absent in every row, including the one where
        // it is itself the failing step.
        QVERIFY(!frame.Splitter() || !frame.Splitter()->findChild<CPreviewPane*>());
    }

    void aFailedCreationEndsStartUp()
    {
        ScopedWorkDir dir;
        // Puts a file into cfg so that the folder exists; otherwise the last check could pass
        // merely because there was nowhere to save.
        WriteFile("cfg/.keep", "");
        QTest::ignoreMessage(QtDebugMsg, "Failed to create status bar");
        {
            // The inner scope destroys the shell before cfg.ini is looked for, so anything written
            // during shutdown would be caught as well.
            RunningShell shell(FrameStep::StatusBar);
            QVERIFY(!shell.Started());
            QVERIFY(!shell.App().MainFrame());
            // The half-built frame must be gone altogether, not just hidden.
            QVERIFY(QApplication::topLevelWidgets().isEmpty());
        }
        // No preview pane was made, so none saved anything.
        QVERIFY(!QFile::exists("cfg/cfg.ini"));
    }

    void aBadCommandLineEndsStartUp()
    {
        ScopedWorkDir dir;
        // FrameStep::None forces no creation failure, so only the arguments can stop start-up:
        // first an unknown option, then a file that does not exist.
        RunningShell option(FrameStep::None, {"--bogus"});
        QVERIFY(!option.Started());
        RunningShell missing(FrameStep::None, {"no such file"});
        QVERIFY(!missing.Started());
        QVERIFY(!missing.App().MainFrame());
    }

    void nextPaneMovesTheFocus()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        shell.Frame().activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks have to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(&shell.Frame()));
        QVERIFY(shell.Form().isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(&shell.Frame(), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), &shell.Preview().Canvas());
        QTest::keyClick(&shell.Frame(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(shell.Form().isAncestorOf(QApplication::focusWidget()));
    }

    void aboutBox()
    {
        CAboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("关于 Orvanta"));
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 2);
        // Searches both labels for the picture and then for the text, so the order in which
        // findChildren returns them does not matter.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); }));
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Orvanta 1.0420"; }));
        auto* ok = dialog.findChild<QPushButton*>("1");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("确定"));
        QVERIFY(ok->isDefault());
        // The icon, text and button lie side by side inside the box.
        QVERIFY(dialog.rect().contains(ok->geometry()));
        for (QLabel* label : labels)
            QVERIFY(dialog.rect().contains(label->geometry()));

        // Queued before DoModal(), which blocks until the box closes. Using the button as context
        // drops the call if the button is destroyed first.
        QTimer::singleShot(0, ok, [ok] { ok->click(); });
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
    }

    void aboutCommandOpensTheBoxModally()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        QString title;
        // Filled in while trigger() is still running. If the box were not modal, trigger() would
        // return before the timer fired and the title would still be empty.
        WhenModalOpens([&](QWidget* modal) { title = modal->windowTitle(); });
        shell.Frame().Command(ID_APP_ABOUT)->trigger();
        QCOMPARE(title, QStringLiteral("关于 Orvanta"));
    }

    void printingPutsThePaneOnAPage()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        QPrinter printer;
        // PDF output needs no installed printer and leaves a file whose first bytes can be
        // checked.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::current().absoluteFilePath("pane.pdf"));
        QVERIFY(shell.Preview().Print(printer));
        QFile pdf("pane.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        for (int nID : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP})
            QVERIFY(shell.Frame().Command(nID)->isEnabled());
    }

    // A 300 by 600 picture on a 200 by 200 page is limited by height: the scale is 200/600, giving
    // 100 by 200 at the top left. So (5, 5) and (95, 195) are black, while (105, 100) lies just
    // right of the picture and stays white.
    void aPrintedPictureKeepsItsShape()
    {
        QImage picture(300, 600, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QImage page(200, 200, QImage::Format_RGB32);
        page.fill(Qt::white);
        QVERIFY(PrintPicture(page, picture));
        QCOMPARE(page.pixel(5, 5), qRgb(0, 0, 0));
        QCOMPARE(page.pixel(95, 195), qRgb(0, 0, 0));
        QCOMPARE(page.pixel(105, 100), qRgb(255, 255, 255));

        ScopedWorkDir dir;
        QPrinter broken;
        broken.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the painter cannot begin on this printer. PrintPicture()
        // must report that by returning false, and Qt's own warning is expected on the way.
        broken.setOutputFileName("no/such/folder/x.pdf");
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!PrintPicture(broken, picture));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included
// afterwards because the Q_OBJECT class is defined in this source file and must be complete by
// then.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"

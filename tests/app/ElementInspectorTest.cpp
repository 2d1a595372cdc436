/*
 * Drives the screen picker, the element inspector and the theme check panel inside a running
 * shell, and judges them by the view's fields, the status text, the files on disk and the painted
 * pixels. A change shows only after the next paint, so tests settle the preview before they read
 * what it drew. The fixed points belong to the idle screen, where the ring picture covers 231,122
 * to 251,144. Replacing a picture rewrites its file, so the tests that need a theme write one in
 * their own work folder.
 */
#include "CommandIds.h"
#include "ElementInspector.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "PreviewTools.h"
#include "ScreenPicker.h"
#include "ShellTestSupport.h"
#include "ThemeCheckPanel.h"
#include "ThemeKit.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTreeWidget>
#include <QLabel>
#include <QTest>

namespace {

// Opaque, so it compares equal to what PanePixel returns.
constexpr QRgb kOld = 0xff102030;

// A working folder whose idle ring indicator is a small solid picture.
void WriteTheme()
{
    WriteFile("cfg/.keep", "");
    // The size matches the ring's rectangle on the idle screen: 251 - 231 = 20 and 144 - 122 = 22.
    WritePicture("icons/alert_ring_idle8.png", 20, 22, QColor(kOld));
    WritePicture("new.png", 20, 22, QColor(0, 200, 0));
    WritePicture("small.png", 5, 7, QColor(0, 0, 200));
    WriteFile("notes.txt", "not a picture");
}

// Settles the preview first, so the pixel shows all changes made before the call. The alpha is
// forced to 255 because qRgb() values carry that alpha and would otherwise not compare equal.
QRgb PanePixel(RunningShell& shell, int x, int y)
{
    SettlePreview(shell.Preview());
    return QRgb(0xff000000 | shell.Preview().Canvas().Pixels().pixel(x, y));
}

CElementInspector& Inspector(RunningShell& shell) { return shell.App().PreviewTools()->Inspector(); }

QString Status(RunningShell& shell) { return shell.Frame().StatusPane(0)->text(); }

} // namespace

class ElementInspectorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;

private slots:
    void init() { m_pSettings = std::make_unique<ScopedUserSettings>(); }

    void thePickerReachesEveryScreenCleanAndIsRestored()
    {
        ScopedWorkDir dir;
        {
            RunningShell shell;
            CLumvexView& view = shell.Preview().View();
            CScreenPicker& picker = shell.App().PreviewTools()->Picker();
            for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
                // Leftover texts are planted before each switch; finding them empty afterwards
                // proves that the picker clears the state of the previous screen.
                view.m_curListRow.strText = "012";
                view.m_curOption.strText = "发送信息";
                // Emitting the signal stands for a user's choice but does not move the combo box
                // by itself, so the currentIndex() check below tests the program's own response.
                picker.Picker().activated(nScreen);
                SettlePreview(shell.Preview());
                QCOMPARE(view.m_nScreen, nScreen);
                QCOMPARE(picker.Picker().currentIndex(), nScreen);
                QVERIFY(view.m_curListRow.strText.empty());
                QVERIFY(view.m_curOption.strText.empty());
            }
            // Stepping wraps around; the phone's own navigation moves the picker along.
            shell.Frame().Command(ID_VIEW_NEXT_SCREEN)->trigger();
            // The loop ended on the last screen, so one step forward lands on the idle screen and
            // one step back returns to the last.
            QCOMPARE(view.m_nScreen, int(SCREEN_IDLE));
            shell.Frame().Command(ID_VIEW_PREV_SCREEN)->trigger();
            QCOMPARE(view.m_nScreen, int(SCREEN_CREATEMESSAGE));
            view.m_nScreen = SCREEN_FILEMANAGER;
            // The field above was set directly, without telling the picker, so it is the repaint
            // that has to bring the picker into line.
            shell.Preview().Invalidate(true);
            SettlePreview(shell.Preview());
            QCOMPARE(picker.Picker().currentIndex(), int(SCREEN_FILEMANAGER));
            QVERIFY(shell.Frame().Command(ID_VIEW_THUMBNAILS)->isEnabled());
            shell.Frame().Command(ID_VIEW_THUMBNAILS)->trigger();
            QVERIFY(view.m_bThumbnailView);
            // The next shell must find the screen and the thumbnail mode in the settings, so this
            // one is closed first.
            shell.Exit();
        }
        RunningShell again;
        QCOMPARE(again.Preview().View().m_nScreen, int(SCREEN_FILEMANAGER));
        QVERIFY(again.Preview().View().m_bThumbnailView);
    }

    void theInspectorNamesTheIconUnderThePointerAndLeavesThePhoneAlone()
    {
        ScopedWorkDir dir;
        WriteTheme();
        RunningShell shell;
        SettlePreview(shell.Preview());
        shell.Frame().Command(ID_VIEW_INSPECT)->trigger();
        QVERIFY(Inspector(shell).IsInspecting());
        // The point lies inside the ring's rectangle, since 235 is between 231 and 251 and 130
        // between 122 and 144.
        Inspector(shell).Inspect(235, 130);
        QVERIFY2(Status(shell).startsWith(QStringLiteral("alert_ring_idle8  icons/alert_ring_idle8.png (找到)")),
                 qPrintable(Status(shell)));
        QVERIFY(Status(shell).contains(QStringLiteral("231,122,251,144")));

        // A click while inspecting does not press the soft key.
        PaneCanvas& canvas = shell.Preview().Canvas();
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(100, 420));
        SettlePreview(shell.Preview());
        QVERIFY(!shell.Preview().View().m_bOptionMenu);
        shell.Frame().Command(ID_VIEW_INSPECT)->trigger();
        // The same click with inspecting off opens the menu. This proves that the point does hit
        // the soft key, so the first click was held back and did not merely miss.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(100, 420));
        SettlePreview(shell.Preview());
        QVERIFY(shell.Preview().View().m_bOptionMenu);
    }

    void aReplaceShowsAtTheNextPaintAndUndoTakesItBack()
    {
        ScopedWorkDir dir;
        WriteTheme();
        // Kept as bytes, so the undo is shown to restore the file itself and not just a picture
        // that looks the same.
        const std::string oldBytes = ReadFile("icons/alert_ring_idle8.png");
        RunningShell shell;
        QCOMPARE(PanePixel(shell, 232, 123), kOld);
        QAction* undo = shell.Frame().Command(ID_EDIT_UNDO);
        QVERIFY(!undo->isEnabled());

        // Nothing changes for what is not a picture, nor where no picture is drawn.
        QVERIFY(!Inspector(shell).ReplaceAt(232, 123, QStringLiteral("notes.txt")));
        QVERIFY(Status(shell).contains(QStringLiteral("不是可显示的图片")));
        QVERIFY(!Inspector(shell).ReplaceAt(20, 400, QStringLiteral("new.png")));
        QVERIFY(!undo->isEnabled());
        QCOMPARE(ReadFile("icons/alert_ring_idle8.png"), oldBytes);

        // new.png is 20 by 22 like the picture it replaces, so this step raises no size question;
        // the scripted answer is set only afterwards.
        QVERIFY(Inspector(shell).ReplaceAt(232, 123, QStringLiteral("new.png")));
        QCOMPARE(PanePixel(shell, 232, 123), qRgb(0, 200, 0));
        QVERIFY(undo->isEnabled());

        // Another size asks; the answer decides the size written.
        std::vector<std::pair<PictureSize, PictureSize>> asked;
        Inspector(shell).SetSizeQuestion([&asked](PictureSize own, PictureSize table) {
            asked.push_back({own, table});
            return std::optional<bool>(true);
        });
        QVERIFY(Inspector(shell).ReplaceAt(232, 123, QStringLiteral("small.png")));
        QCOMPARE(asked.size(), std::size_t(1));
        QVERIFY(asked[0].first == (PictureSize{5, 7}));
        // The scripted answer was true, which selects the table's size over the picture's own 5 by
        // 7.
        QCOMPARE(QImage("icons/alert_ring_idle8.png").width(), asked[0].second.width);

        // Each undo takes back one replacement: the first returns from small.png to new.png, the
        // second to the original file, after which nothing is left to undo.
        undo->trigger();
        QCOMPARE(PanePixel(shell, 232, 123), qRgb(0, 200, 0));
        undo->trigger();
        QCOMPARE(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
        QCOMPARE(PanePixel(shell, 232, 123), kOld);
        QVERIFY(!undo->isEnabled());
    }

    void theCheckPanelNamesFilesInTheFolderMarksPlaceholdersAndOutlines()
    {
        ScopedWorkDir dir;
        // An empty result means that the template was written without an error.
        QVERIFY(WriteTemplateTheme(QStringLiteral("theme")).isEmpty());
        const std::string icons = QDir::current().absoluteFilePath(QStringLiteral("theme/icons")).toStdString() + "/";
        WriteFile("cfg/cfg.ini", "[icon]\npath=" + icons + "\n");
        const QImage placeholder("theme/icons/settings_std.png");
        // Same size as the template's picture but another colour, so settings_std counts as
        // customised while fm_std keeps its placeholder mark.
        WritePicture("theme/icons/settings_std.png", placeholder.width(), placeholder.height(), QColor(0, 200, 0));
        RunningShell shell;
        shell.Frame().Command(ID_VIEW_THEME_CHECK)->trigger();
        CThemeCheckPanel& panel = shell.App().PreviewTools()->CheckPanel();
        // The report is not there at once; the macro runs the event loop and tries again until it
        // arrives or the time is up.
        QTRY_VERIFY(!panel.Report().pictures.empty());
        // The top-level items stand in screen order, so the screen's number is also its index.
        QTreeWidgetItem* mainMenu = panel.List()->topLevelItem(SCREEN_MAINMENU);
        // Looks a row up by the picture name in column 1 and gives null when there is none, which
        // is why both results are checked before use.
        auto row = [mainMenu](const char* id) -> QTreeWidgetItem* {
            for (int i = 0; i < mainMenu->childCount(); ++i)
                if (mainMenu->child(i)->text(1) == QLatin1String(id))
                    return mainMenu->child(i);
            return nullptr;
        };
        QTreeWidgetItem* settings = row("settings_std");
        QTreeWidgetItem* fm = row("fm_std");
        QVERIFY(settings && fm);
        // The folder is named once, in the summary; rows name the file within it.
        QCOMPARE(settings->text(2), QStringLiteral("settings_std.png"));
        QVERIFY(!settings->icon(1).isNull());
        QCOMPARE(settings->text(3), QString());
        QCOMPARE(fm->text(3), QStringLiteral("未定制"));

        // Stands for the user activating the row, which must switch the screen and outline the
        // picture there.
        emit panel.List()->itemActivated(settings, 0);
        QCOMPARE(shell.Preview().View().m_nScreen, int(SCREEN_MAINMENU));
        const std::optional<Rect> outline = shell.Preview().Canvas().Outline();
        QVERIFY(outline.has_value());
        // Compared with the rectangle the view laid out itself, so the test needs no fixed
        // coordinates.
        QCOMPARE(*outline, shell.Preview().View().m_aMenuItems[1].rect);
    }

    void missingPicturesAreMarkedByDefault()
    {
        ScopedWorkDir dir;
        WriteTheme();
        // Only the ring's picture goes; it must be missing before the shell starts and paints.
        QVERIFY(QFile::remove("icons/alert_ring_idle8.png"));
        RunningShell shell;
        QAction* mark = shell.Frame().Command(ID_VIEW_MARK_MISSING);
        QVERIFY(mark->isChecked());
        // The ring's rectangle is outlined in the mark's colour, in the pane and in its saved copy.
        QCOMPARE(PanePixel(shell, 231, 122), qRgb(255, 0, 204));
        QCOMPARE(QRgb(0xff000000 | shell.App().PreviewTools()->PanePicture().pixel(231, 122)), qRgb(255, 0, 204));
        mark->trigger();
        // PanePixel waits for the repaint that the toggle causes, so this reads the corner without
        // the mark.
        QVERIFY(PanePixel(shell, 231, 122) != qRgb(255, 0, 204));
    }
};

QTEST_MAIN(ElementInspectorTest)
#include "ElementInspectorTest.moc"

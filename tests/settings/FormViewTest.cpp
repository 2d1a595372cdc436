/*
 * Drives the settings form inside a running shell by clicking its buttons, and checks that a
 * folder choice or a reset reaches the text boxes, the form's members, the global paths, the
 * preview and cfg.ini. Each test enters a temporary folder before it starts the shell, because the
 * ini and picture files are found by relative paths. Scripted answers stand in for the folder
 * dialog and the reset question. Checks of a pending repaint come before ExpectPaths, which
 * settles the preview and so clears it.
 */
#include "LumvexView.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "Paths.h"
#include "PreviewPane.h"
#include "Public.h"
#include "ShellTestSupport.h"

#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The cast is unchecked, so nID must name a line edit: 1000 for the icon path, 1001 for the ini
// path, 1003 for the wallpaper.
QLineEdit* Box(CMyFormView& form, int nID) { return static_cast<QLineEdit*>(form.GetDlgItem(nID)); }
// A null from GetDlgItem stays null through the cast, so a caller can still test for a missing
// button.
QPushButton* Button(CMyFormView& form, int nID) { return static_cast<QPushButton*>(form.GetDlgItem(nID)); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// What a chosen folder gets at its end: '/' on Linux, '\' on Windows.
const std::string kSeparator(1, NativeSeparator());

// Filled by position in the tests: icon, ini, wallpaper.
struct Boxes {
    QString icon, ini, wallpaper;
};

// A failed QCOMPARE returns from this helper only. The failure is recorded, but the calling test
// goes on with its next line.
void ExpectPaths(RunningShell& shell, const Boxes& expected)
{
    CMyFormView& form = shell.Form();
    QCOMPARE(Box(form, 1000)->text(), expected.icon);
    QCOMPARE(Box(form, 1001)->text(), expected.ini);
    QCOMPARE(Box(form, 1003)->text(), expected.wallpaper);
    QCOMPARE(Text(form.m_strIcon), expected.icon);
    QCOMPARE(Text(form.m_strIni), expected.ini);
    QCOMPARE(Text(form.m_strBgPic), expected.wallpaper);
    QCOMPARE(Text(g_strIconPath), expected.icon);
    QCOMPARE(Text(g_strIniPath), expected.ini);
    QCOMPARE(Text(g_strWallpaper), expected.wallpaper);
    // The preview painted with them.
    SettlePreview(shell.Preview());
    // The view has its own copies of the paths, so they are compared only after the preview has
    // settled.
    const CLumvexView& view = shell.Preview().View();
    QCOMPARE(Text(view.m_strIconPath), expected.icon);
    QCOMPARE(Text(view.m_strIniPath), expected.ini);
    QCOMPARE(Text(view.m_strWallpaper), expected.wallpaper);
}

} // namespace

// QtTest runs every private slot here as a test, which is why the helpers are free functions
// outside the class.
class FormViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;

private slots:
    // QtTest calls init() before each test, so no test sees settings left by another.
    void init() { m_pSettings = std::make_unique<ScopedUserSettings>(); }

    void controlsOfTheForm()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        CMyFormView& form = shell.Form();

        struct Control {
            int nID;
            const char* text;
            bool bEnabled, bVisible;
        };
        // Only 1002 is disabled. 1007, 1 and 2 exist with their texts but stay hidden.
        const Control buttons[] = {
            {1005, "图标路径", true, true}, {1006, "ini路径", true, true}, {1002, "更改桌面壁纸", false, true},
            {1004, "复位所有", true, true}, {1007, "Button1", true, false}, {1, "OK", true, false},
            {2, "Cancel", true, false},
        };
        for (const Control& control : buttons) {
            QPushButton* button = Button(form, control.nID);
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromUtf8(control.text));
            QCOMPARE(button->isEnabled(), control.bEnabled);
            // isVisibleTo() tells whether the button would show if the form did, so the result
            // does not depend on the state of the windows around it.
            QCOMPARE(button->isVisibleTo(&form), control.bVisible);
        }
        QVERIFY(Button(form, 1)->isDefault());

        // The checks below pair groups and titles by index, so they rely on findChildren() giving
        // the groups in the order of the titles.
        const QList<QGroupBox*> groups = form.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 3);
        const QStringList titles{"图标路径", "ini路径", "桌面路径"};
        // Each group holds its button and its box; the form fits the 260-pixel pane.
        const int members[3][2] = {{1005, 1000}, {1006, 1001}, {1002, 1003}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(groups[i]->title(), titles[i]);
            for (int nID : members[i])
                QVERIFY2(groups[i]->isAncestorOf(form.GetDlgItem(nID)), qPrintable(titles[i]));
            // QRect::right() is the last pixel inside, left + width - 1, so an edge at 259 still
            // fits a 260-pixel pane.
            QVERIFY(groups[i]->geometry().right() < 260);
        }
        QVERIFY(Button(form, 1004)->geometry().top() > groups[2]->geometry().bottom());
        // At any font size no two controls of the form overlap, and each lies inside its group.
        QWidget* page = form.widget();
        for (int nPoints : {10, 16, 26}) {
            QFont font = page->font();
            font.setPointSize(nPoints);
            page->setFont(font);
            // The new font makes the layout out of date. Posted events are delivered and the
            // layout is activated by hand, so the geometry read below belongs to this font size.
            QCoreApplication::sendPostedEvents();
            page->layout()->activate();
            QList<QRect> placed;
            for (QWidget* control : page->findChildren<QWidget*>()) {
                // Group boxes are left out because they would intersect their own members. toInt()
                // gives 0 for a name that is not a number, which leaves out Qt's inner widgets.
                if (!control->isVisibleTo(page) || qobject_cast<QGroupBox*>(control) || !control->objectName().toInt())
                    continue;
                // Controls have different parents, so their rectangles are moved into page
                // coordinates before they are compared.
                const QRect rect(control->mapTo(page, QPoint()), control->size());
                QVERIFY(page->rect().contains(rect));
                // Here no mapping is needed: geometry() and the group's contentsRect() are both in
                // the group's coordinates.
                if (auto* group = qobject_cast<QGroupBox*>(control->parentWidget()))
                    QVERIFY(group->contentsRect().contains(control->geometry()));
                // Comparing with the controls already placed covers each pair once.
                for (const QRect& other : placed)
                    QVERIFY2(!rect.intersects(other), qPrintable(control->objectName()));
                placed.append(rect);
            }
            // The count keeps the loop from passing merely because its filter skipped controls.
            QCOMPARE(placed.size(), qsizetype(8));
        }

        // The boxes are read-only: typing changes nothing.
        for (int nID : {1000, 1001, 1003})
            QVERIFY(Box(form, nID)->isReadOnly());
        Box(form, 1000)->setFocus();
        QTest::keyClicks(Box(form, 1000), "typed");
        // The default path ends in a backslash on Linux too; only a chosen folder gets the
        // platform's separator.
        QCOMPARE(Box(form, 1000)->text(), QStringLiteral("icons\\"));
        // The wallpaper button cannot be pressed.
        QTest::mouseClick(Button(form, 1002), Qt::LeftButton);
        QCOMPARE(Box(form, 1003)->text(), QStringLiteral("cfg\\e2.jpg"));
    }

    void choosingTheIconFolder()
    {
        ScopedWorkDir dir;
        const std::string blue = MakeFolder("themes/blue");
        WritePicture("themes/blue/alert_ring_idle8.png", 4, 4, Qt::red);
        RunningShell shell;
        ScriptedBrowser browser;
        // One answer for each click below: a folder, the root, and a cancelled dialog.
        browser.answers = {blue, std::string("/"), std::nullopt};
        shell.Form().SetFolderBrowser(browser.Browser());

        std::vector<std::string> lookups;
        // The observer is attached before the click, so the last noted file comes from a paint
        // after the choice.
        shell.Preview().View().SetLookupObserver([&](const std::string& id, const std::string& file) {
            if (id == "alert_ring_idle8")
                lookups.push_back(file);
        });
        QTest::mouseClick(Button(shell.Form(), 1005), Qt::LeftButton);
        QCOMPARE(browser.calls.size(), std::size_t(1));
        QCOMPARE(Text(browser.calls[0].title), QStringLiteral("图标路径"));
        // The form is the owner of the dialog.
        QCOMPARE(browser.calls[0].owner, &shell.Form());
        // One separator is added, and the preview looks in the new folder at once.
        QVERIFY(shell.Preview().Canvas().RepaintPending());
        ExpectPaths(shell, {Text(blue + kSeparator), "ini\\", "cfg\\e2.jpg"});
        QVERIFY(!lookups.empty());
        // Several paints may each look the picture up; the last lookup must be in the new folder.
        QCOMPARE(Text(lookups.back()), Text(blue + kSeparator + "alert_ring_idle8.png"));

        // A root already ends in a separator and gets another.
        QTest::mouseClick(Button(shell.Form(), 1005), Qt::LeftButton);
        // On Linux this is "//": the separator is appended without looking at the end of the path.
        ExpectPaths(shell, {Text("/" + kSeparator), "ini\\", "cfg\\e2.jpg"});

        // A cancelled browser changes nothing and repaints nothing.
        QTest::mouseClick(Button(shell.Form(), 1005), Qt::LeftButton);
        QCOMPARE(browser.calls.size(), std::size_t(3));
        // This has to come before ExpectPaths, which would paint a pending repaint away and hide
        // it.
        QVERIFY(!shell.Preview().Canvas().RepaintPending());
        ExpectPaths(shell, {Text("/" + kSeparator), "ini\\", "cfg\\e2.jpg"});
    }

    void theIniFolderIsShownSavedAndAppliedAtOnce()
    {
        ScopedWorkDir dir;
        WriteFile("ini/common.ini", "[ZHeader_1]\nPadding_Top=10\n");
        const std::string other = MakeFolder("other ini");
        WriteFile("other ini/common.ini", "[ZHeader_1]\nPadding_Top=0\n");
        // Writing any file creates cfg, and without that folder the program saves nothing.
        WriteFile("cfg/.keep", "");
        {
            RunningShell shell;
            // The two themes differ by 10 in Padding_Top, and the header height follows: 42 with
            // 10, 32 with 0.
            QCOMPARE(shell.Preview().View().m_nHeaderHeight, 42);
            ScriptedBrowser browser;
            browser.answers = {other};
            shell.Form().SetFolderBrowser(browser.Browser());
            QTest::mouseClick(Button(shell.Form(), 1006), Qt::LeftButton);
            // The dialog's title is not the text of the button that opens it, "ini路径".
            QCOMPARE(Text(browser.calls.at(0).title), QStringLiteral("ini文件路径"));
            ExpectPaths(shell, {"icons\\", Text(other + kSeparator), "cfg\\e2.jpg"});
            // The theme's ini values come from the new folder at once.
            QCOMPARE(shell.Preview().View().m_nHeaderHeight, 32);
            QCOMPARE(Text(shell.Preview().View().m_strCommonIni), Text(other + kSeparator + "common.ini"));
        }
        // The block above has ended, so the first shell is gone before the file is read and the
        // second one starts.
        QVERIFY(ReadFile("cfg/cfg.ini").find("[ini]\r\npath=" + other + kSeparator + "\r\n") != std::string::npos);

        // The next start reads the theme from the new folder.
        RunningShell next;
        QCOMPARE(Text(next.Preview().View().m_strCommonIni), Text(other + kSeparator + "common.ini"));
        QCOMPARE(next.Preview().View().m_nHeaderHeight, 32);
    }

    void resetAllRestoresTheDefaults()
    {
        ScopedWorkDir dir;
        // The file has bare \n line ends, which the saving must keep; the last check of this test
        // compares every byte.
        WriteFile("cfg/cfg.ini", "[icon]\npath=a\\\n[ini]\npath=b\\\n[bg_pic]\npath=c.jpg\n");
        const std::string chosen = MakeFolder("chosen");
        {
            RunningShell shell;
            ScriptedBrowser browser;
            browser.answers = {chosen, chosen};
            shell.Form().SetFolderBrowser(browser.Browser());
            QTest::mouseClick(Button(shell.Form(), 1005), Qt::LeftButton);
            QTest::mouseClick(Button(shell.Form(), 1006), Qt::LeftButton);
            SettlePreview(shell.Preview());

            // Declining the question leaves everything as chosen.
            bool bAnswer = false;
            int nAsked = 0;
            // bAnswer is captured by reference, so the test changes the answer later without
            // setting a new callback.
            shell.Form().SetResetConfirmation([&](QWidget*) {
                ++nAsked;
                return bAnswer;
            });
            QTest::mouseClick(Button(shell.Form(), 1004), Qt::LeftButton);
            QCOMPARE(nAsked, 1);
            // The wallpaper is still the one from cfg.ini, as no button here changes it.
            ExpectPaths(shell, {Text(chosen + kSeparator), Text(chosen + kSeparator), "c.jpg"});

            bAnswer = true;
            QTest::mouseClick(Button(shell.Form(), 1004), Qt::LeftButton);
            QVERIFY(shell.Preview().Canvas().RepaintPending());
            ExpectPaths(shell, {"icons\\", "ini\\", "cfg\\e2.jpg"});
        }
        // The shell has exited, so the [word_1] section is there too. A reset alone writes just
        // the three paths.
        QCOMPARE(ReadFile("cfg/cfg.ini"),
                 std::string("[icon]\npath=icons\\\n[ini]\npath=ini\\\n[bg_pic]\npath=cfg\\e2.jpg\n[word_1]\nword=fsdfsd\n"));
    }

    void longPathsStayWholeAndTheirBoxesScroll()
    {
        ScopedWorkDir dir;
        // 8 + 200000 + 7 = 200015 characters, far above the 32767 that a QLineEdit takes by
        // default, so an unchanged box would cut the path.
        const std::string longPath = "/themes/" + std::string(200000, 'p') + "/icons/";
        WriteFile("cfg/cfg.ini", "[icon]\npath=" + longPath + "\n");
        {
            RunningShell shell;
            CMyFormView& form = shell.Form();
            QLineEdit* box = Box(form, 1000);
            QCOMPARE(box->text().size(), qsizetype(longPath.size()));
            // The member is compared after UpdateData(true), so a trip through the form must not
            // shorten the path.
            form.UpdateData(true);
            QCOMPARE(form.m_strIcon.size(), longPath.size());
            // The box shows the start and scrolls to the end.
            QCOMPARE(box->cursorPosition(), 0);
            QTest::keyClick(box, Qt::Key_End);
            QCOMPARE(box->cursorPosition(), int(longPath.size()));

            SettlePreview(shell.Preview());
            // The pane widens for longer labels, but it must not grow with a path of this length.
            QVERIFY(shell.Preview().Canvas().width() < 2000);
            // form and box refer to widgets of the shell and must not be used after this.
            shell.Exit();
        }
        QVERIFY(ReadFile("cfg/cfg.ini").find("path=" + longPath + "\n") != std::string::npos);
    }
};

// Widgets need a QApplication, which QTEST_MAIN creates before it runs the slots.
QTEST_MAIN(FormViewTest)
#include "FormViewTest.moc"

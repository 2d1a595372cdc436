/*
 * Checks that a second phone, drawing a reference copy of the theme, stays in step with the edited
 * theme's phone. Each test has TwoThemes write the sample and its copy before RunningShell starts,
 * so the program finds both folders complete and is gone before they are removed. The copy is then
 * opened through the comparison, and the two pictures are judged by the count of differing pixels
 * or by image equality. SetTitleColour supplies the one difference wanted, and Settle runs before
 * pictures are read, except where a test waits for a change to appear by itself.
 */
#include "CommandIds.h"
#include "ComparePane.h"
#include "LumvexView.h"
#include "MainFrame.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "Public.h"
#include "ReferenceTheme.h"
#include "ShellTestSupport.h"
#include "ThemeComparison.h"
#include "ThemeKit.h"
#include "ViewInput.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QSplitter>
#include <QTest>

namespace {

// Events handled in the middle may ask the preview for another paint, hence the second settling.
void Settle(RunningShell& shell)
{
    SettlePreview(shell.Preview());
    QCoreApplication::processEvents();
    SettlePreview(shell.Preview());
}

// Sets the colour of the screen titles in a working folder's theme.
void SetTitleColour(const QString& folder, const std::string& colour)
{
    const std::string ini = (folder + "/ini/common.ini").toStdString();
    std::string text = ReadFile(ini);
    // The search for the colour starts at the section, so an equal line in an earlier section is
    // left alone. If the section is missing, the inner search gives npos, the outer one then fails
    // as well, and the check below reports it.
    const std::size_t at = text.find("Color=0x16324A", text.find("[Font_HeaderAStd]"));
    QVERIFY(at != std::string::npos);
    // 14 is the length of "Color=0x16324A": 6 for "Color=" and 8 for the number.
    text.replace(at, 14, "Color=" + colour);
    WriteFile(ini, text);
}

// A sample working folder, current for the test's life, and a copy of it beside it: the reference.
struct TwoThemes {
    // Must stay the first member: the path of the reference is worked out from the current folder,
    // which dir sets.
    ScopedWorkDir dir;
    ScopedUserSettings settings;
    QString reference = QDir::current().filePath("../" + QDir::current().dirName() + "-reference");

    TwoThemes()
    {
        QVERIFY(WriteSampleFolder(QDir::currentPath()).isEmpty());
        QVERIFY(CopyFolder(QDir::currentPath(), reference));
    }
    // The path leads through the working folder and "..", so the copy is removed here, while dir
    // still exists; members are destroyed only after this body.
    ~TwoThemes() { QDir(reference).removeRecursively(); }
};

// The program on its main menu, the reference open beside it.
void OpenOnTheMainMenu(RunningShell& shell, const QString& reference)
{
    // Setting the field is no input, so the repaint has to be asked for by hand.
    shell.Preview().View().m_nScreen = SCREEN_MAINMENU;
    shell.Preview().Invalidate(true);
    QVERIFY(shell.App().Comparison()->Open(reference));
    Settle(shell);
}

} // namespace

// A reference theme beside the theme: same screen, same input, its own folder.
class ThemeComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void aCopyOfTheThemeDiffersNowhereAndClosingLeavesOnePhone()
    {
        TwoThemes themes;
        const QString& reference = themes.reference;
        RunningShell shell;
        CThemeComparison& comparison = *shell.App().Comparison();
        QVERIFY(!shell.Frame().Command(ID_FILE_CLOSE_COMPARE)->isEnabled());
        QVERIFY(comparison.Open(reference));
        Settle(shell);
        QVERIFY(comparison.Pane()->isVisibleTo(&shell.Frame()));
        QCOMPARE(shell.Frame().Splitter()->count(), 3);
        QCOMPARE(comparison.DifferingPixels(), 0L);
        // QImage equality also demands equal formats, so both pictures are brought to RGB32 first.
        QCOMPARE(comparison.Pane()->Picture().convertToFormat(QImage::Format_RGB32),
                 shell.Preview().Canvas().Pixels().convertToFormat(QImage::Format_RGB32));

        shell.Frame().Command(ID_FILE_CLOSE_COMPARE)->trigger();
        QVERIFY(!comparison.IsOpen());
        QCOMPARE(shell.Frame().Splitter()->count(), 2);
    }

    void bothPhonesTakeTheInputAndTheThemeKeepsItsFolder()
    {
        TwoThemes themes;
        const QString& reference = themes.reference;
        SetTitleColour(reference, "0xC00000");
        RunningShell shell;
        const QString folder = QDir::currentPath();
        // A copy, not a reference: the global itself is compared with it after both phones have
        // drawn.
        const std::string icons = g_strIconPath;
        CThemeComparison& comparison = *shell.App().Comparison();
        QVERIFY(comparison.Open(reference));
        Settle(shell);
        QCOMPARE(comparison.DifferingPixels(), 0L);  // the idle screen has no title

        // The right soft key of the idle screen opens the main menu, in both phones; its title differs.
        const QPoint softKey(250, 425);
        QTest::mouseClick(&shell.Preview().Canvas(), Qt::LeftButton, {}, softKey);
        QTRY_COMPARE(shell.Preview().View().m_nScreen, int(SCREEN_MAINMENU));
        Settle(shell);
        QCOMPARE(comparison.Reference()->View().m_nScreen, int(SCREEN_MAINMENU));
        QVERIFY(comparison.DifferingPixels() > 0);
        // The current folder and the icon path belong to the whole process, so drawing from the
        // reference folder must leave both as the theme had them.
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(g_strIconPath, icons);

        // Input on the comparison's pane reaches both too: the same soft key goes back.
        QTest::mouseClick(comparison.Pane(), Qt::LeftButton, {}, softKey);
        QTRY_COMPARE(shell.Preview().View().m_nScreen, int(SCREEN_IDLE));
        Settle(shell);
        QCOMPARE(comparison.Reference()->View().m_nScreen, int(SCREEN_IDLE));
    }

    void theModesShowTheDifferenceAndTakeTurns()
    {
        TwoThemes themes;
        const QString& reference = themes.reference;
        SetTitleColour(reference, "0xC00000");
        RunningShell shell;
        OpenOnTheMainMenu(shell, reference);
        CThemeComparison& comparison = *shell.App().Comparison();
        const QImage theme = shell.Preview().Canvas().Pixels().convertToFormat(QImage::Format_RGB32);
        const QImage other = comparison.Reference()->Pixels().convertToFormat(QImage::Format_RGB32);
        // Guards the rest of the test: with equal pictures the flicker could not be seen.
        QVERIFY(theme != other);

        shell.Frame().Command(ID_VIEW_COMPARE_DIFFERENCE)->trigger();
        QCOMPARE(comparison.Pane()->Picture(), DifferencePicture(theme, other));

        shell.Frame().Command(ID_VIEW_COMPARE_FLICKER)->trigger();
        const auto shown = [&] { return comparison.Pane()->Picture().convertToFormat(QImage::Format_RGB32); };
        // Either phone may be showing at this moment, so the test accepts both and only asks that
        // the picture changes and then comes back.
        const QImage first = shown();
        QVERIFY(first == theme || first == other);
        QTRY_VERIFY_WITH_TIMEOUT(shown() != first, 3 * kFlickerMs);
        QTRY_VERIFY_WITH_TIMEOUT(shown() == first, 3 * kFlickerMs);
    }

    void anEditOfTheReferenceIsShown()
    {
        TwoThemes themes;
        const QString& reference = themes.reference;
        RunningShell shell;
        OpenOnTheMainMenu(shell, reference);
        CThemeComparison& comparison = *shell.App().Comparison();
        QCOMPARE(comparison.DifferingPixels(), 0L);
        // The shell is already running and gets no input or reopening: the waiting loop below only
        // handles events, so the edit has to be noticed from the file itself.
        SetTitleColour(reference, "0xC00000");
        QTRY_VERIFY_WITH_TIMEOUT(comparison.DifferingPixels() > 0, 5000);
    }
};

QTEST_MAIN(ThemeComparisonTest)
#include "ThemeComparisonTest.moc"

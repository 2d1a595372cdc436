/*
 * Compares, byte for byte, what the program writes to cfg/cfg.ini and cfg/wordlist.ini. There are
 * two moments of saving: a choice or a reset writes the three paths at once, and the exit writes
 * the view's copies of them together with the word entries. Tests of the exit therefore end the
 * shell before they read the files, while the test of a choice reads them with the shell still
 * running. One test calls the view directly, without a shell.
 */
#include "LumvexView.h"
#include "MyFormView.h"
#include "Paths.h"
#include "PreviewPane.h"
#include "Profile.h"
#include "Public.h"
#include "RecordingSurface.h"
#include "ShellTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

// What the preview pane writes when it goes away at exit.
class PathSavingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;

private slots:
    void init() { m_pSettings = std::make_unique<ScopedUserSettings>(); }

    void firstRunWithDefaults()
    {
        ScopedWorkDir dir;
        // The saving does not create cfg, so the test must.
        WriteFile("cfg/.keep", "");
        RunningShell shell;
        QVERIFY(shell.Started());
        shell.Exit();
        // In a new file the sections stand in the order they are written, with \r\n line ends.
        QCOMPARE(ReadFile("cfg/cfg.ini"),
                 std::string("[icon]\r\npath=icons\\\r\n[ini]\r\npath=ini\\\r\n[bg_pic]\r\npath=cfg\\e2.jpg\r\n"
                             "[word_1]\r\nword=fsdfsd\r\n"));
        QCOMPARE(ReadFile("cfg/wordlist.ini"), std::string("[word_100]\r\nword=fsdfsd\r\n"));
    }

    void afterChangesEveryOtherLineStays()
    {
        ScopedWorkDir dir;
        // The file mixes cases on purpose: a comment, a quoted value with spaces around the equals
        // sign, a blank line, a foreign key, and no [ini] section.
        WriteFile("cfg/cfg.ini", "; Orvanta paths\r\n[bg_pic]\r\npath = \"my wall.jpg\"\r\n\r\n[icon]\r\npath=old\\\r\n"
                                 "extra=1\r\n[word_1]\r\nword=other\r\n");
        WriteFile("cfg/wordlist.ini", "[word_7]\r\nword=x\r\n");
        // Characters outside ASCII must come back from the file as the same UTF-8 bytes.
        const std::string theme = MakeFolder("主题/蓝");
        RunningShell shell;
        ScriptedBrowser browser;
        browser.answers = {theme};
        shell.Form().SetFolderBrowser(browser.Browser());
        QTest::mouseClick(static_cast<QPushButton*>(shell.Form().GetDlgItem(1005)), Qt::LeftButton);
        // At exit the view writes its own copies of the paths, so the preview first gets to paint
        // with the new one.
        SettlePreview(shell.Preview());
        shell.Exit();

        // Values are replaced where they stand, and the rewritten wallpaper line loses its quotes
        // and spaces. The missing [ini] section goes to the end.
        QCOMPARE(ReadFile("cfg/cfg.ini"), "; Orvanta paths\r\n[bg_pic]\r\npath=my wall.jpg\r\n\r\n[icon]\r\npath=" + theme
                                              + NativeSeparator() + "\r\nextra=1\r\n[word_1]\r\nword=fsdfsd\r\n[ini]\r\npath=ini\\\r\n");
        // The entry for word_100 is added after word_7, which is left alone.
        QCOMPARE(ReadFile("cfg/wordlist.ini"), std::string("[word_7]\r\nword=x\r\n[word_100]\r\nword=fsdfsd\r\n"));
    }

    // A crash after a choice must not lose it: the file holds it while the program still runs.
    void aChoiceIsSavedAtOnce()
    {
        ScopedWorkDir dir;
        WriteFile("cfg/cfg.ini", "[bg_pic]\r\npath=mine.jpg\r\n");
        const std::string icons = MakeFolder("blue/icons");
        const std::string ini = MakeFolder("blue/ini");
        RunningShell shell;
        ScriptedBrowser browser;
        browser.answers = {icons, ini};
        shell.Form().SetFolderBrowser(browser.Browser());
        shell.Form().SetResetConfirmation([](QWidget*) { return true; });
        QTest::mouseClick(static_cast<QPushButton*>(shell.Form().GetDlgItem(1005)), Qt::LeftButton);
        // The shell has not exited. The choice of an icon folder also writes the default ini path,
        // and the wallpaper keeps its value.
        QCOMPARE(ReadFile("cfg/cfg.ini"),
                 "[bg_pic]\r\npath=mine.jpg\r\n[icon]\r\npath=" + icons + NativeSeparator() + "\r\n[ini]\r\npath=ini\\\r\n");
        QTest::mouseClick(static_cast<QPushButton*>(shell.Form().GetDlgItem(1006)), Qt::LeftButton);
        // This reads one value through the profile function, so the check does not depend on the
        // rest of the file.
        QCOMPARE(GetPrivateProfileStringA("ini", "path", "", "cfg\\cfg.ini"), ini + NativeSeparator());

        QTest::mouseClick(static_cast<QPushButton*>(shell.Form().GetDlgItem(1004)), Qt::LeftButton);
        // The sections keep the order they got earlier, with [bg_pic] first; only their values go
        // back to the defaults.
        QCOMPARE(ReadFile("cfg/cfg.ini"),
                 std::string("[bg_pic]\r\npath=cfg\\e2.jpg\r\n[icon]\r\npath=icons\\\r\n[ini]\r\npath=ini\\\r\n"));
        // The word list is written at exit only, so its absence shows that the paths above were
        // saved before that.
        QVERIFY(!QFileInfo::exists("cfg/wordlist.ini"));
    }

    void aMissingCfgFolderIsIgnored()
    {
        ScopedWorkDir dir;
        {
            // The block makes the shell exit, and so try to save, before the folder is examined.
            RunningShell shell;
            QVERIFY(shell.Started());
        }
        QVERIFY(!QDir("cfg").exists());
        // The saving must not leave its files elsewhere in the working folder either.
        QVERIFY(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // The saving is the view's own, without any window.
    void theViewSavesItsOwnCopies()
    {
        ScopedWorkDir dir;
        WriteFile("cfg/.keep", "");
        RecordingHost host;
        CLumvexView view(host);
        // The global differs from the view's copy, so the expected "view\" shows which of the two
        // is written.
        g_strIconPath = "global\\";
        view.m_strIconPath = "view\\";
        view.m_strIniPath = "i\\";
        view.m_strWallpaper = "w.png";
        // Nothing has been painted, so the copies are still the values set above.
        view.OnDestroy();
        QCOMPARE(ReadFile("cfg/cfg.ini"),
                 std::string("[icon]\r\npath=view\\\r\n[ini]\r\npath=i\\\r\n[bg_pic]\r\npath=w.png\r\n"
                             "[word_1]\r\nword=fsdfsd\r\n"));
    }
};

QTEST_MAIN(PathSavingTest)
#include "PathSavingTest.moc"

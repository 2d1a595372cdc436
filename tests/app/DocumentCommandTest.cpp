/*
 * Runs the program's shell in a work folder and checks opening, saving, starting anew and the
 * recent-file list by the window title, the files and the stored settings. The work folder comes
 * before the files and the shell in each test, because the file names are relative. Where settings
 * must outlive a run, an inner block ends one shell before the next starts or the store is read
 * back.
 */
#include "CommandIds.h"
#include "LumvexView.h"
#include "PreviewPane.h"
#include "Public.h"
#include "ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

namespace {

// Resolved against the current folder at the time of the call, so it must run while the test's
// work folder is in force.
QString Absolute(const QString& name) { return QDir::current().absoluteFilePath(name); }

// Collects the recent-file captions from the first menu: the items after the print setup command,
// up to the separator that closes them. A disabled item gets a suffix, so a test can tell the
// greyed line of an empty list from a real entry.
QStringList RecentFileMenu(CMainFrame& frame)
{
    QStringList captions;
    bool bInList = false;
    for (QAction* item : frame.menuBar()->actions().at(0)->menu()->actions()) {
        if (item == frame.Command(ID_FILE_PRINT_SETUP)) {
            bInList = true;
            continue;
        }
        // A separator before the first caption does not end the list; without the isEmpty() test,
        // one standing right after print setup would give an empty result.
        if (bInList && item->isSeparator() && !captions.isEmpty())
            break;
        if (bInList && !item->isSeparator())
            captions.append(item->text() + (item->isEnabled() ? "" : " (greyed)"));
    }
    return captions;
}

} // namespace

// File commands on the empty document, and the recent-file list.
class DocumentCommandTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScopedUserSettings> m_pSettings;

private slots:
    // Qt Test calls this before each test function, so each one starts with a settings object of
    // its own.
    void init() { m_pSettings = std::make_unique<ScopedUserSettings>(); }

    void openSaveAndNewChangeTheTitleButNotThePaths()
    {
        ScopedWorkDir dir;
        WriteFile("cfg/cfg.ini", "[icon]\npath=first\\\n");
        WriteFile("notes.lum", "");
        RunningShell shell;
        CMainFrame& frame = shell.Frame();
        // What the paths are later on disk does not matter: the document is not made again.
        WriteFile("cfg/cfg.ini", "[icon]\npath=second\\\n");

        QVERIFY(shell.App().OpenDocumentFile("notes.lum"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("notes.lum - Orvanta"));
        QCOMPARE(shell.App().DocFile().PathName(), Absolute("notes.lum"));

        QVERIFY(shell.App().SaveDocumentAs("copy.lum"));
        QCOMPARE(frame.windowTitle(), QStringLiteral("copy.lum - Orvanta"));
        QVERIFY(QFile::exists("copy.lum"));
        QCOMPARE(QFile("copy.lum").size(), 0);

        frame.Command(ID_FILE_NEW)->trigger();
        QCOMPARE(frame.windowTitle(), QStringLiteral("Orvanta 1.0420 - Orvanta"));
        QVERIFY(!shell.App().DocFile().HasPathName());

        QCOMPARE(QString::fromStdString(g_strIconPath), QStringLiteral("first\\"));
        // The view takes its copy of the path from the globals when it paints, so the paint must
        // be over before that copy is compared.
        SettlePreview(shell.Preview());
        QCOMPARE(QString::fromStdString(shell.Preview().View().m_strIconPath), QStringLiteral("first\\"));
    }

    void saveLeavesAFileTheDocumentAlreadyHasAlone()
    {
        ScopedWorkDir dir;
        WriteFile("theme.ini", "[ZHeader_1]\nPadding_Top=3\n");
        RunningShell shell;
        QVERIFY(shell.App().OpenDocumentFile("theme.ini"));
        // The file has contents while a newly saved document is empty, so a save that really wrote
        // would show as lost bytes.
        shell.Frame().Command(ID_FILE_SAVE)->trigger();
        QCOMPARE(ReadFile("theme.ini"), std::string("[ZHeader_1]\nPadding_Top=3\n"));
    }

    void openingWhatCannotBeReadChangesNothing()
    {
        ScopedWorkDir dir;
        RunningShell shell;
        QVERIFY(!shell.App().OpenDocumentFile("missing.lum"));
        // A folder exists but cannot be read as a document, which makes it a different failure
        // from the missing file above.
        QVERIFY(!shell.App().OpenDocumentFile(QDir::currentPath()));
        QCOMPARE(shell.Frame().windowTitle(), QStringLiteral("Orvanta 1.0420 - Orvanta"));
        QVERIFY(shell.App().RecentFiles().Files().isEmpty());
        QVERIFY(!shell.App().SaveDocumentAs("no/such/folder/x.lum"));
        QCOMPARE(shell.Frame().windowTitle(), QStringLiteral("Orvanta 1.0420 - Orvanta"));
    }

    void recentFilesKeepFourNewestFirstInTheSettings()
    {
        ScopedWorkDir dir;
        {
            RunningShell shell;
            QCOMPARE(RecentFileMenu(shell.Frame()), QStringList{"最近文件 (greyed)"});
            // Five files compete for four places: a.lum drops out and leaves e, d, c, b. Opening
            // c.lum again then gives c, e, d, b.
            for (const char* name : {"a.lum", "b.lum", "c.lum", "d.lum", "e.lum"}) {
                WriteFile(name, "");
                QVERIFY(shell.App().OpenDocumentFile(name));
            }
            // Opening one again moves it to the front.
            QVERIFY(shell.App().OpenDocumentFile("c.lum"));
            const QStringList expected{"&1 " + QDir::toNativeSeparators(Absolute("c.lum")),
                                       "&2 " + QDir::toNativeSeparators(Absolute("e.lum")),
                                       "&3 " + QDir::toNativeSeparators(Absolute("d.lum")),
                                       "&4 " + QDir::toNativeSeparators(Absolute("b.lum"))};
            QCOMPARE(RecentFileMenu(shell.Frame()), expected);
        }
        // In the test's own folder, never in the user's store (the registry on Windows).
        QSettings settings(m_pSettings->Path() + "/Local AppWizard-Generated Applications/Lumvex.ini",
                           QSettings::IniFormat);
        // The store holds the path with forward slashes, as Absolute() gives it; only the menu
        // shows native separators.
        QCOMPARE(settings.value("Recent File List/File1").toString(), Absolute("c.lum"));
        QCOMPARE(settings.value("Recent File List/File4").toString(), Absolute("b.lum"));
        QVERIFY(!settings.contains("Recent File List/File5"));

        // The next start shows the same list; an entry opens its file.
        RunningShell again;
        QCOMPARE(again.App().RecentFiles().Files().size(), 4);
        // The index counts from zero: in c, e, d, b the entry at 2 is d.lum, which moves to the
        // front once it is opened.
        QCOMPARE(again.App().RecentFiles().Files().at(2), Absolute("d.lum"));
        again.App().OnOpenRecentFile(2);
        QCOMPARE(again.Frame().windowTitle(), QStringLiteral("d.lum - Orvanta"));
        QCOMPARE(again.App().RecentFiles().Files().at(0), Absolute("d.lum"));
    }

    void aStartThatChangesNoSettingLeavesTheirFileUnwritten()
    {
        ScopedWorkDir dir;
        WriteFile("a.lum", "");
        QString file;
        {
            // The tests keep the settings in an INI file of their own on every platform.
            QSettings settings(QSettings::defaultFormat(), QSettings::UserScope,
                               "Local AppWizard-Generated Applications", "Lumvex");
            // The object serves only to learn the file's name and is gone before the file is
            // written by hand below.
            file = settings.fileName();
        }
        QDir().mkpath(QFileInfo(file).path());
        // The INI format of QSettings escapes a space in a group name as %20, so a hand-written
        // group must do the same to be found.
        WriteFile(file.toStdString(), ("[Recent%20File%20List]\nFile1=" + Absolute("a.lum") + "\n").toStdString());
        {
            // A first start stores where its window was; the start after it has nothing new.
            RunningShell first;
            QCoreApplication::processEvents();
        }
        // A comment survives only as long as the file is not written again.
        const QString kept = "; kept\n" + QString::fromStdString(ReadFile(file.toStdString()));
        WriteFile(file.toStdString(), kept.toStdString());
        {
            RunningShell shell;
            QCOMPARE(shell.App().RecentFiles().Files(), QStringList{Absolute("a.lum")});
            QCoreApplication::processEvents();
        }
        QCOMPARE(QString::fromStdString(ReadFile(file.toStdString())), kept);

        WriteFile("b.lum", "");
        {
            RunningShell shell;
            // A new entry in the list is a real change, so this run has to write the file that the
            // run before left alone.
            QVERIFY(shell.App().OpenDocumentFile("b.lum"));
        }
        QSettings settings(file, QSettings::IniFormat);
        QCOMPARE(settings.value("Recent File List/File1").toString(), Absolute("b.lum"));
        QCOMPARE(settings.value("Recent File List/File2").toString(), Absolute("a.lum"));
        // A missing key would convert to 0, so this also proves that the zoom was stored.
        QCOMPARE(settings.value("Preview/Zoom").toInt(), 1);
    }

    void aRecentFileThatIsGoneLeavesTheList()
    {
        ScopedWorkDir dir;
        WriteFile("gone.lum", "");
        RunningShell shell;
        QVERIFY(shell.App().OpenDocumentFile("gone.lum"));
        // The document lets go of gone.lum first, so the failed open below has an untitled
        // document to leave in place.
        shell.Frame().Command(ID_FILE_NEW)->trigger();
        QFile::remove("gone.lum");

        QString message;
        // Opening the missing file shows a modal box and blocks until it closes, so the answer is
        // queued beforehand. The timer fires inside the box's own event loop, reads the text and
        // closes the box; without it the test would wait for a user.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            // QMessageBox gives the label with its main text this object name.
            message = box->findChild<QLabel*>("qt_msgbox_label")->text();
            box->close();
        });
        shell.App().OnOpenRecentFile(0);
        QCOMPARE(message, QStringLiteral("打开文档失败。"));
        QVERIFY(shell.App().RecentFiles().Files().isEmpty());
        QCOMPARE(RecentFileMenu(shell.Frame()), QStringList{"最近文件 (greyed)"});
        QCOMPARE(shell.Frame().windowTitle(), QStringLiteral("Orvanta 1.0420 - Orvanta"));
    }

    void aFileOnTheCommandLineIsOpened()
    {
        ScopedWorkDir dir;
        // Written before the shell exists, because the shell takes its command line when it is
        // constructed.
        WriteFile("start.lum", "");
        RunningShell shell(FrameStep::None, {"start.lum"});
        QVERIFY(shell.Started());
        QCOMPARE(shell.Frame().windowTitle(), QStringLiteral("start.lum - Orvanta"));
    }
};

QTEST_MAIN(DocumentCommandTest)
#include "DocumentCommandTest.moc"

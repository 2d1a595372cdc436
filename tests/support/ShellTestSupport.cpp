/*
 * Starts the real application inside a test and keeps it in step with the test's checks. The user
 * settings are redirected first, then RunningShell creates the application, waits for its window
 * and lets the preview finish painting. SettlePreview is the point where tests and paints meet:
 * after it returns, no repaint is pending. The scripted browser and MakeFolder supply folder
 * choices without a dialog.
 */
#include "ShellTestSupport.h"

#include "Language.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"

#include <QDir>
#include <QSettings>
#include <QTest>

#include <stdexcept>

ScopedUserSettings::ScopedUserSettings()
{
    // INI files, as the native store on Windows is the registry, shared with the user.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // setPath() has no effect on QSettings objects that already exist, so it comes before the one
    // below and before any shell is started.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    // The shell's own Chinese whatever the machine's locale; a test of the language chooses another.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Local AppWizard-Generated Applications"),
                       QStringLiteral("Lumvex"));
    Language::Choose(settings, QLatin1String(Language::kChinese));
}

RunningShell::RunningShell(FrameStep failingStep, QStringList arguments)
{
    arguments.prepend(QStringLiteral("orvanta"));
    m_pApp = std::make_unique<CLumvexApp>(arguments);
    // Must be set before InitInstance(), which does the steps that may be told to fail.
    m_pApp->SetFailingFrameStep(failingStep);
    m_bStarted = m_pApp->InitInstance();
    // A failed start does not throw: the test asks Started(), and the frame is not touched here.
    if (m_bStarted) {
        if (!QTest::qWaitForWindowExposed(&Frame()))
            throw std::runtime_error("the main window was not shown");
        SettlePreview(Preview());
    }
}

RunningShell::~RunningShell() = default;

// After this App(), Frame(), Form() and Preview() have no application to refer to and must not be
// called. The destructor then has nothing left to do.
void RunningShell::Exit() { m_pApp.reset(); }

CMyFormView& RunningShell::Form() { return *Frame().CommandPane(); }

CPreviewPane& RunningShell::Preview() { return *Frame().PreviewPane(); }

void SettlePreview(CPreviewPane& preview)
{
    // A paint may resize the pane for longer labels, which asks for one more paint.
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        // Checked before painting, so a preview that is already settled is not painted again.
        if (!preview.Canvas().RepaintPending())
            return;
        // repaint() paints at once, so the next round sees whatever the paint asked for.
        preview.Canvas().repaint();
    }
    // The bound turns an endless cycle into a failed test. Settling must show at the start of a
    // round, so nine paints are the most that can succeed.
    throw std::runtime_error("the preview keeps asking for repaints");
}

void SettleShell(RunningShell& shell)
{
    SettlePreview(shell.Preview());
    // The first paint may have queued work outside the canvas; it runs here and may ask for
    // another paint.
    QCoreApplication::processEvents();
    SettlePreview(shell.Preview());
}

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

FolderBrowser ScriptedBrowser::Browser()
{
    // The function refers to this object, so the ScriptedBrowser must stay where it is for as long
    // as the form may call it.
    return [this](QWidget* owner, const std::string& title, const std::string& startFolder) -> std::optional<std::string> {
        calls.push_back({owner, title, startFolder});
        // An exhausted script answers like a cancelled dialog, but the call is still noted.
        if (answers.empty())
            return std::nullopt;
        // Copied out first, because the erase destroys the element.
        std::optional<std::string> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
}

std::string MakeFolder(const std::string& relative)
{
    // Resolved against the current folder, so a ScopedWorkDir must already be in place.
    const QString path = QDir::current().absoluteFilePath(QString::fromStdString(relative));
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make folder " + relative);
    // The path has no separator at its end, which lets tests see the one the form adds.
    return QDir::toNativeSeparators(path).toStdString();
}

#pragma once

#include "FolderBrowser.h"
#include "LumvexApp.h"
#include "TestSupport.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CMyFormView;
class CPreviewPane;

// Keeps the application's own settings (the recent-file list) in a folder of the test's.
class ScopedUserSettings {
public:
    ScopedUserSettings();
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The desktop program started in the current folder, as main() starts it.
class RunningShell {
public:
    explicit RunningShell(FrameStep failingStep = FrameStep::None, QStringList arguments = {});
    ~RunningShell();

    bool Started() const { return m_bStarted; }
    // Shuts the program down as at exit: the frame and its panes, then the document.
    void Exit();

    CLumvexApp& App() { return *m_pApp; }
    CMainFrame& Frame() { return *m_pApp->MainFrame(); }
    CMyFormView& Form();
    CPreviewPane& Preview();

private:
    std::unique_ptr<CLumvexApp> m_pApp;
    bool m_bStarted = false;
};

// Runs the event loop until the preview has painted what was asked of it.
void SettlePreview(CPreviewPane& preview);
// The same, also for what the paint itself asked for (a resize, the check panel's refresh).
void SettleShell(RunningShell& shell);
// A picture in one format, so pictures of different origins compare pixel by pixel.
QImage Rgb(const QImage& image);

// A folder browser that answers from a script and notes what it was asked.
struct ScriptedBrowser {
    struct Call {
        QWidget* owner;
        std::string title;
        std::string startFolder;
    };
    std::vector<std::optional<std::string>> answers;
    std::vector<Call> calls;

    FolderBrowser Browser();
};

// An absolute path for a folder made under the current folder.
std::string MakeFolder(const std::string& relative);

#pragma once

#include "CommandIds.h"
#include "CommandLine.h"
#include "DocumentFile.h"
#include "Language.h"
#include "MainFrame.h"
#include "RecentFileList.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class CLumvexDoc;
class CPreviewTools;
class CThemeComparison;
class CThemeComparison;
class QPrinter;
class QSettings;

// The application: start-up, the document, the main window and the commands
// that belong to the application and the document.
class CLumvexApp final : public QObject {
    Q_OBJECT

public:
    // The program's arguments, its own name first.
    explicit CLumvexApp(QStringList arguments);
    ~CLumvexApp() override;

    // Start-up; false ends the program.
    bool InitInstance();

    // Tests make one creation step of the main window fail.
    void SetFailingFrameStep(FrameStep step) { m_failingStep = step; }

    CMainFrame* MainFrame() const { return m_pMainWnd.get(); }
    CPreviewTools* PreviewTools() const { return m_pPreviewTools; }
    CThemeComparison* Comparison() const { return m_pComparison; }
    const DocumentFile& DocFile() const { return m_docFile; }
    const RecentFileList& RecentFiles() const { return m_recentFiles; }

    // The File commands once their dialogs have given a file.
    void OnFileNew();
    bool OpenDocumentFile(const QString& path);
    bool SaveDocumentAs(const QString& path);
    void OnFileSave();
    void OnOpenRecentFile(int nIndex);
    // Saves the paths where the view worked, then starts the document, the window and the view
    // again in folder, as a start there would. False when folder cannot be entered.
    bool OpenThemeFolder(const QString& folder);
    const RecentFileList& RecentThemeFolders() const { return m_recentThemeFolders; }

private:
    // Nothing when the command line is bad; a relative FILE is named from the start folder.
    std::optional<CommandLine> ParseCommandLine() const;
    bool EnterWorkFolder(const QString& folder) const;
    void NoteProgramPictures(bool bWorkDirGiven);
    bool ProcessShellCommand();
    bool CreateDocumentAndFrame();
    void ConnectCommands();
    void OnFileOpen();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnOpenThemeFolder();
    void OnOpenRecentThemeFolder(int nIndex);
    void ThemeFoldersChanged();
    void CreateLanguageMenu();
    void OnChooseLanguage(const QString& language);
    // Closes the window as at exit and opens it again, in folder when one is given.
    // False when folder could not be entered (the window then opens where it was).
    bool Restart(const QString& folder);
    QString EffectiveLanguage() const;
    void DocumentChanged();
    void ReportFailure(const QString& text);
    QPrinter& Printer();

    QStringList m_arguments;
    FrameStep m_failingStep = FrameStep::None;
    std::unique_ptr<QSettings> m_pSettings;
    InstalledTranslations m_translations;
    RecentFileList m_recentFiles{kRecentFileCount};
    RecentFileList m_recentThemeFolders{kRecentThemeFolderCount, QStringLiteral("Recent Theme Folders")};
    std::unique_ptr<QPrinter> m_pPrinter;
    // Destroyed in reverse: the frame and its panes first, then the document.
    std::unique_ptr<CLumvexDoc> m_pDocument;
    DocumentFile m_docFile;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    CPreviewTools* m_pPreviewTools = nullptr;  // owned by the frame
    CThemeComparison* m_pComparison = nullptr;  // owned by the frame
};

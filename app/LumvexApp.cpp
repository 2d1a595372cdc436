#include "LumvexApp.h"

#include "AboutDlg.h"
#include "AppIcon.h"
#include "Commands.h"
#include "LumvexDoc.h"
#include "PreviewPane.h"
#include "PreviewTools.h"
#include "ProgramPictureNote.h"
#include "Public.h"
#include "ThemeComparison.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>

#include <cstdio>

namespace {

// Where the toolkit keeps the application's settings (the recent-file list).
constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
// The document template's document name: the title of a new document.
constexpr const char* kDocumentName = "Orvanta 1.0420";

const QSize kInitialWindowSize(1120, 860);

} // namespace

CLumvexApp::CLumvexApp(QStringList arguments)
    : m_arguments(std::move(arguments)), m_docFile(QString::fromUtf8(kDocumentName))
{
}

CLumvexApp::~CLumvexApp() = default;

bool CLumvexApp::InitInstance()
{
    // The toolkit's own set-up: the icon of every window and the desktop entry they belong to.
    QGuiApplication::setWindowIcon(AppIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("orvanta"));

    // The native store unless a test has chosen files of its own.
    m_pSettings = std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                              QString::fromUtf8(kRegistryKey), LoadString(AFX_IDS_APP_TITLE));
    m_recentFiles.ReadList(*m_pSettings);

    if (!ProcessShellCommand())
        return false;
    m_pMainWnd->show();
    return true;
}

std::optional<CommandLine> CLumvexApp::ParseCommandLine() const
{
    std::vector<std::string> arguments;
    for (const QString& argument : m_arguments.mid(1))
        arguments.push_back(argument.toStdString());
    std::string error;
    std::optional<CommandLine> line = ::ParseCommandLine(arguments, error);
    if (!line) {
        std::fprintf(stderr, "orvanta: %s\n%s", error.c_str(), OrvantaUsage().c_str());
        return std::nullopt;
    }
    // A folder cannot be a document: opened from a file manager, it is the working folder.
    if (line->workDir.isEmpty() && QFileInfo(line->file).isDir()) {
        line->workDir = line->file;
        line->file.clear();
    }
    if (!line->file.isEmpty())
        line->file = QFileInfo(line->file).absoluteFilePath();
    return line;
}

bool CLumvexApp::EnterWorkFolder(const QString& folder) const
{
    if (folder.isEmpty())
        return true;
    if (QFileInfo(folder).isDir() && QDir::setCurrent(folder))
        return true;
    std::fprintf(stderr, "orvanta: -C: no folder %s\n", qPrintable(folder));
    return false;
}

bool CLumvexApp::ProcessShellCommand()
{
    const std::optional<CommandLine> line = ParseCommandLine();
    if (!line || !EnterWorkFolder(line->workDir) || !CreateDocumentAndFrame())
        return false;
    if (!line->file.isEmpty() && !OpenDocumentFile(line->file)) {
        std::fprintf(stderr, "orvanta: cannot open %s\n", qPrintable(line->file));
        // The tools belong to the frame and go with it.
        m_pPreviewTools = nullptr;
        m_pComparison = nullptr;
        m_pMainWnd.reset();
        return false;
    }
    NoteProgramPictures(!line->workDir.isEmpty());
    return true;
}

void CLumvexApp::NoteProgramPictures(bool bWorkDirGiven)
{
    // A newcomer started in a folder without the phone's pictures learns why once.
    const QString note = ProgramPictureNote(g_strWallpaper, bWorkDirGiven);
    if (!note.isEmpty())
        m_pMainWnd->SetMessageText(note);
}

bool CLumvexApp::CreateDocumentAndFrame()
{
    m_pDocument = std::make_unique<CLumvexDoc>();
    m_pMainWnd = std::make_unique<CMainFrame>();
    if (QScreen* screen = m_pMainWnd->screen())
        m_pMainWnd->resize(kInitialWindowSize.boundedTo(screen->availableSize() * 0.9));
    if (!m_pMainWnd->LoadFrame(m_failingStep)) {
        m_pMainWnd.reset();
        return false;
    }
    ConnectCommands();
    m_pPreviewTools = new CPreviewTools(*m_pMainWnd, *m_pSettings);
    m_pComparison = new CThemeComparison(*m_pMainWnd);
    m_docFile.OnNewDocument();
    DocumentChanged();
    m_pMainWnd->InitialUpdateFrame();
    return true;
}

void CLumvexApp::ConnectCommands()
{
    const std::pair<int, void (CLumvexApp::*)()> handlers[] = {
        {ID_FILE_NEW, &CLumvexApp::OnFileNew},
        {ID_FILE_OPEN, &CLumvexApp::OnFileOpen},
        {ID_FILE_SAVE, &CLumvexApp::OnFileSave},
        {ID_FILE_SAVE_AS, &CLumvexApp::OnFileSaveAs},
        {ID_FILE_PRINT, &CLumvexApp::OnFilePrint},
        {ID_FILE_PRINT_PREVIEW, &CLumvexApp::OnFilePrintPreview},
        {ID_FILE_PRINT_SETUP, &CLumvexApp::OnFilePrintSetup},
        {ID_APP_ABOUT, &CLumvexApp::OnAppAbout},
    };
    // Named copies: clang 14 cannot capture a structured binding.
    for (const auto& command : handlers) {
        const auto handler = command.second;
        m_pMainWnd->SetCommandHandler(command.first, [this, handler] { (this->*handler)(); });
    }
}

void CLumvexApp::OnFileNew()
{
    // The one document is reused: its constructor does not run again, so the paths stay.
    m_docFile.OnNewDocument();
    DocumentChanged();
}

void CLumvexApp::OnFileOpen()
{
    const QString path = QFileDialog::getOpenFileName(m_pMainWnd.get(), QStringLiteral("打开"));
    if (!path.isEmpty() && !OpenDocumentFile(path))
        ReportFailure(QStringLiteral("打开文档失败。"));
}

bool CLumvexApp::OpenDocumentFile(const QString& path)
{
    if (!m_docFile.OnOpenDocument(path))
        return false;
    m_recentFiles.Add(m_docFile.PathName());
    DocumentChanged();
    return true;
}

void CLumvexApp::OnFileSave()
{
    // The document holds nothing and never changes: a file it already has is
    // left alone, as writing it would only empty a file the document never read.
    if (!m_docFile.HasPathName())
        OnFileSaveAs();
}

void CLumvexApp::OnFileSaveAs()
{
    const QString proposal = m_docFile.HasPathName() ? m_docFile.PathName() : m_docFile.Title();
    const QString path = QFileDialog::getSaveFileName(m_pMainWnd.get(), QStringLiteral("另存为"), proposal);
    if (!path.isEmpty() && !SaveDocumentAs(path))
        ReportFailure(QStringLiteral("保存文档失败。"));
}

bool CLumvexApp::SaveDocumentAs(const QString& path)
{
    if (!m_docFile.OnSaveDocument(path))
        return false;
    m_recentFiles.Add(m_docFile.PathName());
    DocumentChanged();
    return true;
}

void CLumvexApp::OnOpenRecentFile(int nIndex)
{
    const QString path = m_recentFiles.Files().value(nIndex);
    if (path.isEmpty() || OpenDocumentFile(path))
        return;
    // A file that can no longer be opened leaves the list.
    m_recentFiles.Remove(nIndex);
    DocumentChanged();
    ReportFailure(QStringLiteral("打开文档失败。"));
}

void CLumvexApp::DocumentChanged()
{
    m_pMainWnd->SetDocumentTitle(m_docFile.Title());
    m_recentFiles.WriteList(*m_pSettings);
    m_pMainWnd->SetRecentFiles(m_recentFiles.Files(), [this](int nIndex) { OnOpenRecentFile(nIndex); });
}

void CLumvexApp::OnFilePrint()
{
    QPrintDialog dialog(&Printer(), m_pMainWnd.get());
    if (dialog.exec() == QDialog::Accepted && !m_pMainWnd->PreviewPane()->Print(Printer()))
        ReportFailure(QStringLiteral("打印失败。"));
}

void CLumvexApp::OnFilePrintPreview()
{
    QPrintPreviewDialog dialog(&Printer(), m_pMainWnd.get());
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { m_pMainWnd->PreviewPane()->Print(*printer); });
    dialog.exec();
}

void CLumvexApp::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_pMainWnd.get());
    dialog.exec();
}

void CLumvexApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainWnd.get());
    aboutDlg.DoModal();
}

void CLumvexApp::ReportFailure(const QString& text)
{
    QMessageBox::warning(m_pMainWnd.get(), LoadString(AFX_IDS_APP_TITLE), text);
}

QPrinter& CLumvexApp::Printer()
{
    // Shared by every print command, so the choices of one carry over to the next.
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

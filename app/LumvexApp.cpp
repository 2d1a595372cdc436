#include "LumvexApp.h"

#include "AboutDlg.h"
#include "AppIcon.h"
#include "Commands.h"
#include "LumvexDoc.h"
#include "PreviewPane.h"

#include <QFileDialog>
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

    m_pSettings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              QString::fromUtf8(kRegistryKey), LoadString(AFX_IDS_APP_TITLE));
    m_recentFiles.ReadList(*m_pSettings);

    if (!ProcessShellCommand())
        return false;
    m_pMainWnd->show();
    return true;
}

std::optional<QString> CLumvexApp::ParseCommandLine() const
{
    const QStringList arguments = m_arguments.mid(1);
    if (arguments.isEmpty())
        return QString();
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-')))
        return arguments[0];
    const QString& unexpected = arguments[0].startsWith(QLatin1Char('-')) ? arguments[0] : arguments[1];
    std::fprintf(stderr, "orvanta: unexpected argument %s\nusage: orvanta [FILE]\n", qPrintable(unexpected));
    return std::nullopt;
}

bool CLumvexApp::ProcessShellCommand()
{
    const std::optional<QString> file = ParseCommandLine();
    if (!file || !CreateDocumentAndFrame())
        return false;
    if (!file->isEmpty() && !OpenDocumentFile(*file)) {
        std::fprintf(stderr, "orvanta: cannot open %s\n", qPrintable(*file));
        m_pMainWnd.reset();
        return false;
    }
    return true;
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

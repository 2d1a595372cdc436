#include "LumvexApp.h"

#include "AboutDlg.h"
#include "AppIcon.h"
#include "Commands.h"
#include "DialogFolders.h"
#include "FirstFramePictures.h"
#include "LumvexDoc.h"
#include "PreviewPane.h"
#include "PreviewTools.h"
#include "WindowState.h"
#include "ProgramPictureNote.h"
#include "Public.h"
#include "ThemeComparison.h"

#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <future>
#include <vector>

namespace {

// Where the toolkit keeps the application's settings (the recent-file list).
constexpr const char* kRegistryKey = "Local AppWizard-Generated Applications";
// The document template's document name: the title of a new document.
constexpr const char* kDocumentName = "Orvanta 1.0420";
// The status the program ends with when a restart cannot build its window again.
constexpr int kExitNoWindow = 1;

} // namespace

CLumvexApp::CLumvexApp(QStringList arguments)
    : m_arguments(std::move(arguments)), m_docFile(QString::fromUtf8(kDocumentName))
{
}

CLumvexApp::~CLumvexApp()
{
    if (m_pMainWnd && m_pSettings)
        SaveWindowState(*m_pMainWnd, *m_pSettings);
}

bool CLumvexApp::InitInstance()
{
    // The icon of every window, drawn on another core while the window is built; the window
    // system reads it when the window is first shown.
    std::future<std::vector<QImage>> icon =
        std::async(std::launch::async | std::launch::deferred, &DrawAppIconSizes);
    QGuiApplication::setDesktopFileName(QStringLiteral("orvanta"));

    // The native store unless a test has chosen files of its own.
    m_pSettings = std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                              QString::fromUtf8(kRegistryKey), LoadString(AFX_IDS_APP_TITLE));
    m_recentFiles.ReadList(*m_pSettings);
    m_recentThemeFolders.ReadList(*m_pSettings);
    m_translations.Install(EffectiveLanguage());

    const bool bStarted = ProcessShellCommand();
    QGuiApplication::setWindowIcon(AppIcon(icon.get()));
    if (!bStarted)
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
    // Decoded meanwhile: the window's first frame needs them once it is built.
    const FirstFramePictures firstFrame;
    m_pMainWnd = std::make_unique<CMainFrame>();
    if (!m_pMainWnd->LoadFrame(m_failingStep)) {
        m_pMainWnd.reset();
        return false;
    }
    ConnectCommands();
    CreateLanguageMenu();
    m_pPreviewTools = new CPreviewTools(*m_pMainWnd, *m_pSettings);
    if (!RestoreWindowState(*m_pMainWnd, *m_pSettings)) {
        if (QScreen* screen = m_pMainWnd->screen())
            m_pMainWnd->setGeometry(FirstWindowGeometry(m_pMainWnd->sizeHint(), screen->availableGeometry()));
    }
    m_pComparison = new CThemeComparison(*m_pMainWnd);
    m_docFile.OnNewDocument();
    DocumentChanged();
    ThemeFoldersChanged();
    m_pMainWnd->InitialUpdateFrame();
    return true;
}

void CLumvexApp::OnOpenThemeFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        m_pMainWnd.get(), tr("打开主题文件夹"), DialogFolders::LastFolder(*m_pSettings, DialogFolders::kThemes),
        QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    DialogFolders::Remember(*m_pSettings, DialogFolders::kThemes, QFileInfo(folder).absolutePath());
    // The window goes away with the restart: not while its own menu command still runs.
    QTimer::singleShot(0, this, [this, folder] { OpenThemeFolder(folder); });
}

void CLumvexApp::OnOpenRecentThemeFolder(int nIndex)
{
    const QString folder = m_recentThemeFolders.Files().value(nIndex);
    if (folder.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, folder, nIndex] {
        if (OpenThemeFolder(folder) || !m_pMainWnd)
            return;
        // A folder that is gone leaves the list.
        m_recentThemeFolders.Remove(nIndex);
        ThemeFoldersChanged();
    });
}

bool CLumvexApp::OpenThemeFolder(const QString& folder)
{
    if (!QFileInfo(folder).isDir()) {
        m_pMainWnd->ShowActionResult(tr("没有文件夹 %1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    if (!Restart(absolute)) {
        if (m_pMainWnd)
            m_pMainWnd->ShowActionResult(tr("无法进入文件夹 %1").arg(QDir::toNativeSeparators(absolute)));
        return false;
    }
    m_recentThemeFolders.Add(absolute);
    ThemeFoldersChanged();
    m_pMainWnd->ShowActionResult(tr("主题文件夹：%1").arg(QDir::toNativeSeparators(absolute)));
    return true;
}

bool CLumvexApp::Restart(const QString& folder)
{
    SaveWindowState(*m_pMainWnd, *m_pSettings);
    // As at exit: the panes go first (the view saves the paths in the old folder), then the document.
    m_pPreviewTools = nullptr;
    m_pComparison = nullptr;
    m_pMainWnd.reset();
    m_pDocument.reset();
    const bool bEntered = folder.isEmpty() || QDir::setCurrent(folder);
    m_translations.Install(EffectiveLanguage());
    if (!CreateDocumentAndFrame()) {
        // No window is left to work in, as when the first one cannot be built.
        QCoreApplication::exit(kExitNoWindow);
        return false;
    }
    m_pMainWnd->show();
    NoteProgramPictures(!folder.isEmpty());
    return bEntered;
}

QString CLumvexApp::EffectiveLanguage() const
{
    return Language::Effective(Language::Chosen(*m_pSettings), QLocale::system().name());
}

void CLumvexApp::CreateLanguageMenu()
{
    QMenu* view = m_pMainWnd->PopupMenu(2);
    view->addSeparator();
    // Named in both languages, so it can be found whichever is shown.
    QMenu* menu = view->addMenu(QStringLiteral("语言 / Language"));
    auto* group = new QActionGroup(menu);
    const std::pair<QString, QString> choices[] = {
        {QString(), tr("跟随系统")},
        {QLatin1String(Language::kChinese), QStringLiteral("中文")},
        {QLatin1String(Language::kEnglish), QStringLiteral("English")},
    };
    const QString chosen = Language::Chosen(*m_pSettings);
    for (const auto& choice : choices) {
        QAction* action = menu->addAction(choice.second);
        action->setCheckable(true);
        action->setChecked(choice.first == chosen);
        group->addAction(action);
        const QString language = choice.first;
        connect(action, &QAction::triggered, this, [this, language] { OnChooseLanguage(language); });
    }
}

void CLumvexApp::OnChooseLanguage(const QString& language)
{
    Language::Choose(*m_pSettings, language);
    // The window is built again in the new language; not while its own menu command still runs.
    QTimer::singleShot(0, this, [this] { Restart(QString()); });
}

void CLumvexApp::ThemeFoldersChanged()
{
    m_recentThemeFolders.WriteList(*m_pSettings);
    m_pMainWnd->SetRecentThemeFolders(m_recentThemeFolders.Files(),
                                      [this](int nIndex) { OnOpenRecentThemeFolder(nIndex); });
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
        {ID_FILE_OPEN_THEME_FOLDER, &CLumvexApp::OnOpenThemeFolder},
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
    const QString path = QFileDialog::getOpenFileName(m_pMainWnd.get(), tr("打开"));
    if (!path.isEmpty() && !OpenDocumentFile(path))
        ReportFailure(tr("打开文档失败。"));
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
    const QString path = QFileDialog::getSaveFileName(m_pMainWnd.get(), tr("另存为"), proposal);
    if (!path.isEmpty() && !SaveDocumentAs(path))
        ReportFailure(tr("保存文档失败。"));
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
    ReportFailure(tr("打开文档失败。"));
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
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString target = Printer().outputFileName().isEmpty() ? Printer().printerName()
                                                                 : QDir::toNativeSeparators(Printer().outputFileName());
    if (m_pMainWnd->PreviewPane()->Print(Printer())) {
        m_pMainWnd->ShowActionResult(tr("已把预览窗格打印到 %1").arg(target));
        return;
    }
    m_pMainWnd->ShowActionResult(tr("没能打印到 %1").arg(target));
    ReportFailure(tr("打印失败。"));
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

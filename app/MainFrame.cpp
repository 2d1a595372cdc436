/*
 * Builds the main window in a fixed order and routes its commands. One QAction per command id is
 * made first, and menu, shortcuts and toolbar then share it, so enabling or checking it shows
 * everywhere. Bars and panes follow, and a step that yields nothing stops the build with a debug
 * message. Afterwards callers attach handlers by id, replace the recent lists and write to the
 * status bar, while an application-wide event filter keeps the lock key indicators current.
 */
#include "MainFrame.h"

#include "CommandIds.h"
#include "Commands.h"
#include "LockKeys.h"
#include "MyFormView.h"
#include "PaneCanvas.h"
#include "PreviewPane.h"
#include "ToolbarIcons.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr int kCommandPaneWidth = 260;
constexpr int kPreviewPaneWidth = 200;
constexpr const char* kWindowTitle = "Orvanta";
constexpr int kActionResultMilliseconds = 15000;

// Captions of the command tables; the handset program's own menu-bar items have no translation.
QString Text(const char* caption) { return QCoreApplication::translate("Commands", caption); }

} // namespace

// The filter sits on the application, so key events are seen whichever widget has the focus. It
// runs before LoadFrame has made any status pane, so what it calls must cope with that.
CMainFrame::CMainFrame() { qApp->installEventFilter(this); }

// CreateCommands must come first, because the later steps look their actions up by id. The panes
// are built only when OnCreate returns 0.
bool CMainFrame::LoadFrame(FrameStep failingStep)
{
    m_failingStep = failingStep;
    CreateCommands();
    LoadMenu();
    LoadAccelerators();
    ConnectFrameCommands();
    return OnCreate() == 0 && OnCreateClient();
}

void CMainFrame::CreateCommands()
{
    for (const CommandInfo& command : Commands()) {
        auto* action = new QAction(Text(command.caption), this);
        action->setStatusTip(CommandPrompt(command.nID));
        action->setToolTip(CommandTip(command.nID));
        // The pictures are the toolbar's; menus show captions only.
        action->setIcon(ToolbarIcon(command.nID));
        action->setIconVisibleInMenu(false);
        action->setEnabled(false);
        m_commands[command.nID] = action;
    }
}

void CMainFrame::LoadMenu()
{
    for (const PopupMenuInfo& popup : MenuPopups()) {
        QMenu* menu = menuBar()->addMenu(Text(popup.caption));
        m_popupMenus.push_back(menu);
        // Hiding a bar by other means does not touch its action, so the check marks are refreshed
        // just before the menu shows.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnUpdateBarChecks);
        bool bAfterRecentFiles = false;
        for (int nID : popup.items) {
            // An id without an entry in the command table gives null here and becomes a separator.
            QAction* action = Command(nID);
            if (action)
                menu->addAction(action);
            else
                action = menu->addSeparator();
            // The first entry after the place holder marks where recent files are inserted. The
            // flag is set further down, so the place holder cannot pick itself. If nothing follows
            // it, the mark stays null and insertAction appends to the menu.
            if (bAfterRecentFiles && !m_pRecentFilesEnd)
                m_pRecentFilesEnd = action;
            if (nID == ID_FILE_OPEN_THEME_FOLDER) {
                m_pThemeFoldersMenu = menu->addMenu(tr("最近的主题文件夹"));
                m_pThemeFoldersMenu->setEnabled(false);
            }
            if (nID == ID_FILE_MRU_FILE1) {
                m_pFileMenu = menu;
                m_recentFileItems.push_back(action);
                bAfterRecentFiles = true;
            }
        }
    }
    for (int nID : MenuBarItems())
        menuBar()->addAction(Command(nID));
}

void CMainFrame::LoadAccelerators()
{
    // setShortcuts replaces the whole list, so the keys are gathered per command first; two
    // accelerators with one id then both work.
    std::map<int, QList<QKeySequence>> keys;
    for (const Accelerator& accelerator : Accelerators())
        keys[accelerator.nID].append(QKeySequence(QString::fromLatin1(accelerator.keys)));
    for (const auto& [nID, sequences] : keys) {
        // Every accelerator id must be in the command table, as the action is used without a null
        // check.
        QAction* action = Command(nID);
        action->setShortcuts(sequences);
        // Accelerators work wherever the focus is in the window, menu item or not.
        addAction(action);
    }
}

void CMainFrame::ConnectFrameCommands()
{
    SetCommandHandler(ID_APP_EXIT, [this] { close(); });
    SetCommandHandler(ID_NEXT_PANE, [this] { OnNextPane(); });
    SetCommandHandler(ID_PREV_PANE, [this] { OnNextPane(); });
    for (int nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        QAction* action = Command(nID);
        action->setCheckable(true);
        action->setEnabled(true);
        // triggered fires on the user's choice and not on setChecked, so refreshing the check
        // marks never shows or hides a bar. The bars do not exist yet at this point, so the
        // handler reads the pointers when it runs.
        connect(action, &QAction::triggered, this, [this, nID](bool bShow) {
            QWidget* bar = nID == ID_VIEW_TOOLBAR ? static_cast<QWidget*>(m_wndToolBar) : m_wndStatusBar;
            if (bar)
                bar->setVisible(bShow);
        });
    }
}

void CMainFrame::OnUpdateBarChecks()
{
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // whole window is not shown.
    Command(ID_VIEW_TOOLBAR)->setChecked(m_wndToolBar && !m_wndToolBar->isHidden());
    Command(ID_VIEW_STATUS_BAR)->setChecked(m_wndStatusBar && !m_wndStatusBar->isHidden());
}

// Returns 0 on success and -1 on failure. A step chosen to fail is skipped, which leaves its
// pointer null and takes the same path as a real failure.
int CMainFrame::OnCreate()
{
    if (!Fails(FrameStep::ToolBar))
        CreateToolBar();
    if (!m_wndToolBar) {
        qDebug("Failed to create toolbar");
        return -1;
    }
    if (!Fails(FrameStep::StatusBar))
        CreateStatusBar();
    if (!m_wndStatusBar) {
        qDebug("Failed to create status bar");
        return -1;
    }
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    return 0;
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(tr("工具栏"), this);
    m_wndToolBar->setObjectName(QStringLiteral("toolbar"));
    m_wndToolBar->setIconSize(QSize(16, 15));
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    for (int nID : ToolBarButtons()) {
        if (nID == ID_SEPARATOR)
            m_wndToolBar->addSeparator();
        else
            m_wndToolBar->addAction(Command(nID));
    }
    Command(ID_VIEW_TOOLBAR)->setChecked(true);
}

void CMainFrame::CreateStatusBar()
{
    m_wndStatusBar = new QStatusBar(this);
    m_wndStatusBar->setObjectName(QStringLiteral("statusbar"));
    auto* message = new QLabel(LoadString(AFX_IDS_IDLEMESSAGE));
    // A long message is cut at the window's edge rather than widening the window.
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message->setMinimumWidth(1);
    m_wndStatusBar->addWidget(message, 1);
    // The message must be pane 0 and the indicators must follow in the order of Indicators(),
    // since SetMessageText and ShowLockKeys address them by position.
    m_aStatusPanes.push_back(message);
    for (int nID : Indicators()) {
        // Each indicator keeps the width of its name, shown only while its key is locked.
        auto* indicator = new QLabel;
        indicator->setAlignment(Qt::AlignCenter);
        indicator->setFrameShape(QFrame::Panel);
        indicator->setFrameShadow(QFrame::Sunken);
        // The width is reserved from the name while the label is still empty, so locking a key
        // does not shift the others.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(LoadString(nID)) + 12);
        m_wndStatusBar->addPermanentWidget(indicator);
        m_aStatusPanes.push_back(indicator);
    }
    setStatusBar(m_wndStatusBar);
    Command(ID_VIEW_STATUS_BAR)->setChecked(true);
}

bool CMainFrame::OnCreateClient()
{
    if (!Fails(FrameStep::Splitter))
        m_wndSplitter = new QSplitter(Qt::Horizontal, this);
    if (!m_wndSplitter) {
        qDebug("Failed to CreateStaticSplitter");
        return false;
    }
    m_wndSplitter->setChildrenCollapsible(false);
    setCentralWidget(m_wndSplitter);

    CMyFormView* form = Fails(FrameStep::CommandPane) ? nullptr : new CMyFormView(m_wndSplitter);
    if (!form) {
        qDebug("Failed to create command view pane");
        return false;
    }
    CPreviewPane* preview = Fails(FrameStep::PreviewPane) ? nullptr : new CPreviewPane(m_wndSplitter);
    if (!preview) {
        qDebug("Failed to create preview pane");
        return false;
    }
    preview->Canvas().SetStatusHandler([this](const std::string& text) { SetMessageText(QString::fromStdString(text)); });
    connect(form, &CMyFormView::FoldersChanged, preview, &CPreviewPane::ReloadTheme);
    // The order of these two calls fixes the indexes that CommandPane and PreviewPane use: 0 for
    // the form, 1 for the preview.
    m_wndSplitter->addWidget(form);
    m_wndSplitter->addWidget(preview);
    // The last column takes the remaining width.
    m_wndSplitter->setStretchFactor(0, 0);
    m_wndSplitter->setStretchFactor(1, 1);
    m_wndSplitter->setSizes({kCommandPaneWidth, kPreviewPaneWidth});
    return true;
}

// Call only after LoadFrame has returned true, as both panes are used without a null check.
void CMainFrame::InitialUpdateFrame()
{
    CommandPane()->OnInitialUpdate();
    PreviewPane()->Invalidate(true);
    CommandPane()->setFocus(Qt::OtherFocusReason);
}

// Null until the splitter exists and holds the pane.
CMyFormView* CMainFrame::CommandPane() const
{
    return m_wndSplitter ? qobject_cast<CMyFormView*>(m_wndSplitter->widget(0)) : nullptr;
}

CPreviewPane* CMainFrame::PreviewPane() const
{
    return m_wndSplitter ? qobject_cast<CPreviewPane*>(m_wndSplitter->widget(1)) : nullptr;
}

QAction* CMainFrame::Command(int nID) const
{
    const auto it = m_commands.find(nID);
    return it == m_commands.end() ? nullptr : it->second;
}

// The id must be in the command table. Each call adds a connection and replaces none, so a second
// handler for one id would run along with the first.
void CMainFrame::SetCommandHandler(int nID, std::function<void()> handler)
{
    QAction* action = Command(nID);
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

void CMainFrame::SetRecentFiles(const QStringList& files, const std::function<void(int)>& open)
{
    // The list holds whatever now stands in the menu, at first the place holder. That one belongs
    // to the command table and is only taken out. The others are deleted later, because this may
    // run from the triggered signal of one of them.
    for (QAction* item : m_recentFileItems) {
        m_pFileMenu->removeAction(item);
        if (item != Command(ID_FILE_MRU_FILE1))
            item->deleteLater();
    }
    m_recentFileItems.clear();
    if (files.isEmpty()) {
        // The list's place holder stays greyed while the list is empty.
        m_pFileMenu->insertAction(m_pRecentFilesEnd, Command(ID_FILE_MRU_FILE1));
        m_recentFileItems.push_back(Command(ID_FILE_MRU_FILE1));
        return;
    }
    for (int i = 0; i < files.size(); ++i) {
        // The first file gets "&1 " and its path, so the digit 1 is its menu key.
        const QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i]));
        auto* item = new QAction(caption, this);
        // Prompts are looked up by consecutive ids: the third file uses ID_FILE_MRU_FILE1 + 2.
        item->setStatusTip(CommandPrompt(ID_FILE_MRU_FILE1 + i));
        // The item keeps its position, not its path, so the menu must be set again whenever the
        // list changes.
        connect(item, &QAction::triggered, this, [open, i] { open(i); });
        m_pFileMenu->insertAction(m_pRecentFilesEnd, item);
        m_recentFileItems.push_back(item);
    }
}

void CMainFrame::SetRecentThemeFolders(const QStringList& folders, const std::function<void(int)>& open)
{
    // The menu creates and owns these items, so clear() also deletes them.
    m_pThemeFoldersMenu->clear();
    m_pThemeFoldersMenu->setEnabled(!folders.isEmpty());
    for (int i = 0; i < folders.size(); ++i) {
        QAction* item = m_pThemeFoldersMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(folders[i])));
        connect(item, &QAction::triggered, this, [open, i] { open(i); });
    }
}

void CMainFrame::SetDocumentTitle(const QString& title)
{
    setWindowTitle(title + QStringLiteral(" - ") + Text(kWindowTitle));
}

void CMainFrame::SetMessageText(const QString& text)
{
    if (!m_aStatusPanes.empty())
        m_aStatusPanes[0]->setText(text);
}

// The temporary message covers the label in pane 0 but not the permanent indicators. The label
// keeps its text and returns after the time is up.
void CMainFrame::ShowActionResult(const QString& text)
{
    if (m_wndStatusBar)
        m_wndStatusBar->showMessage(text, kActionResultMilliseconds);
}

void CMainFrame::ShowLockKeys(const LockKeys& keys)
{
    // Indicators() must name caps, num and scroll lock in this order and no more than three, as
    // its index is used here too. Pane i + 1 skips the message; with no panes yet the loop does
    // nothing.
    const bool locked[] = {keys.bCapsLock, keys.bNumLock, keys.bScrollLock};
    for (std::size_t i = 0; i < Indicators().size() && i + 1 < m_aStatusPanes.size(); ++i)
        m_aStatusPanes[i + 1]->setText(locked[i] ? LoadString(Indicators()[i]) : QString());
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Without a lock state from the platform the indicators stay as they are. The event is
        // always passed on, never consumed.
        if (const auto keys = LockKeysFromNative(QGuiApplication::platformName(), key->nativeModifiers()))
            ShowLockKeys(*keys);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnNextPane()
{
    // Two panes: the next one and the previous one are the same.
    CPreviewPane* preview = PreviewPane();
    CMyFormView* form = CommandPane();
    if (!preview || !form)
        return;
    // The focus lies on the canvas inside the preview, hence the ancestor test. With the focus
    // elsewhere, or nowhere, the preview gets it.
    const bool inPreview = preview->isAncestorOf(QApplication::focusWidget());
    if (inPreview)
        form->setFocus(Qt::TabFocusReason);
    else
        preview->Canvas().setFocus(Qt::TabFocusReason);
}

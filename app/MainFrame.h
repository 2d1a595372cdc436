#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CMyFormView;
class CPreviewPane;
class QLabel;
class QSplitter;
class QStatusBar;
class QToolBar;
struct LockKeys;

// The creation steps that can fail, each with its message; tests make one fail.
enum class FrameStep { None, ToolBar, StatusBar, Splitter, CommandPane, PreviewPane };

// The main window: menu, toolbar and status bar around a splitter holding the
// command pane and the preview pane.
class CMainFrame final : public QMainWindow {
    Q_OBJECT

public:
    CMainFrame();

    // Builds menu, accelerators, toolbar, status bar and panes. False when a
    // step fails; its message then is on the debug output.
    bool LoadFrame(FrameStep failingStep = FrameStep::None);
    // After creation: the panes show their data.
    void InitialUpdateFrame();

    // Every command starts greyed; a handler enables it.
    QAction* Command(int nID) const;
    void SetCommandHandler(int nID, std::function<void()> handler);

    void SetRecentFiles(const QStringList& files, const std::function<void(int)>& open);
    // The submenu of recent theme folders after "打开主题文件夹...".
    void SetRecentThemeFolders(const QStringList& folders, const std::function<void(int)>& open);
    QMenu* RecentThemeFoldersMenu() const { return m_pThemeFoldersMenu; }
    // The popup menus in their order on the menu bar.
    QMenu* PopupMenu(int nIndex) const { return m_popupMenus.at(std::size_t(nIndex)); }
    void SetDocumentTitle(const QString& title);
    void SetMessageText(const QString& text);
    // What a command wrote where, or why it failed; shown for a while over the message pane.
    void ShowActionResult(const QString& text);
    void ShowLockKeys(const LockKeys& keys);

    QSplitter* Splitter() const { return m_wndSplitter; }
    QToolBar* ToolBar() const { return m_wndToolBar; }
    QStatusBar* StatusBar() const { return m_wndStatusBar; }
    CMyFormView* CommandPane() const;
    CPreviewPane* PreviewPane() const;
    // 0 the message pane, then the indicators.
    QLabel* StatusPane(int nIndex) const { return m_aStatusPanes.at(std::size_t(nIndex)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int OnCreate();
    bool OnCreateClient();
    void CreateCommands();
    void LoadMenu();
    void LoadAccelerators();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectFrameCommands();
    void OnNextPane();
    // The check marks follow the bars' state whenever a menu opens.
    void OnUpdateBarChecks();
    bool Fails(FrameStep step) const { return step == m_failingStep; }

    QSplitter* m_wndSplitter = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    QToolBar* m_wndToolBar = nullptr;

    FrameStep m_failingStep = FrameStep::None;
    std::map<int, QAction*> m_commands;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pThemeFoldersMenu = nullptr;
    std::vector<QMenu*> m_popupMenus;
    QAction* m_pRecentFilesEnd = nullptr;
    std::vector<QAction*> m_recentFileItems;
    std::vector<QLabel*> m_aStatusPanes;
};

#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

// Watches the theme's folders and the files the last paint read, drops what
// the file caches keep for a changed file at once, and asks for one repaint
// per burst of changes.
class ThemeWatcher final : public QObject {
    Q_OBJECT

public:
    // Program paths of the folders to watch ("icons\", "default_icons\", ...).
    using FolderList = std::function<std::vector<std::string>()>;

    ThemeWatcher(FolderList folders, std::function<void()> repaint, QObject* parent = nullptr);
    ~ThemeWatcher() override;

    // After each paint: the folders in use and the files that paint read.
    void Rearm();

    // How long changes are gathered into one repaint after the first of them.
    void SetBurstWindow(int ms) { m_coalesce.setInterval(ms); }

    QStringList WatchedPaths() const;
    bool RepaintScheduled() const { return m_coalesce.isActive(); }

signals:
    // One per burst of changes, just before the repaint is asked for.
    void ChangesSeen();

private:
    void OnChanged(const QString& path);
    void OnQuiet();

    FolderList m_folders;
    std::function<void()> m_repaint;
    QFileSystemWatcher m_watcher;
    QTimer m_coalesce;
    bool m_bNotingBefore;  // a second watcher leaves the first one's noting on
};

#include "ThemeWatcher.h"

#include "FileCaching.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// A save is often several events (a temporary file, a rename, the folder):
// they are gathered this long into one repaint.
constexpr int kCoalesceMs = 60;

// The folder itself, or, while it does not exist, the nearest folder above it
// that does, so its creation is seen.
QString ExistingFolderOrParent(const std::string& programFolder)
{
    QString path = QFileInfo(QString::fromStdString(ResolvePath(programFolder.empty() ? "." : programFolder)))
                       .absoluteFilePath();
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return QString();
        path = parent;
    }
    return QDir::cleanPath(path);
}

} // namespace

ThemeWatcher::ThemeWatcher(FolderList folders, std::function<void()> repaint, QObject* parent)
    : QObject(parent), m_folders(std::move(folders)), m_repaint(std::move(repaint)), m_bNotingBefore(UsedFileNotingOn())
{
    SetUsedFileNoting(true);
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(kCoalesceMs);
    connect(&m_coalesce, &QTimer::timeout, this, &ThemeWatcher::OnQuiet);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ThemeWatcher::OnChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ThemeWatcher::OnChanged);
}

ThemeWatcher::~ThemeWatcher() { SetUsedFileNoting(m_bNotingBefore); }

void ThemeWatcher::Rearm()
{
    QSet<QString> wanted;
    for (const std::string& folder : m_folders()) {
        const QString path = ExistingFolderOrParent(folder);
        if (!path.isEmpty())
            wanted.insert(path);
    }
    for (const std::string& file : TakeUsedFiles())
        wanted.insert(QString::fromStdString(file));
    const QStringList watched = WatchedPaths();
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path))
            gone << path;
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList fresh;
    // Only paths not watched yet are looked at, so a paint costs no file calls here.
    for (const QString& path : wanted) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            fresh << path;
    }
    if (!fresh.isEmpty())
        m_watcher.addPaths(fresh);
}

QStringList ThemeWatcher::WatchedPaths() const { return m_watcher.files() + m_watcher.directories(); }

void ThemeWatcher::OnChanged(const QString& path)
{
    ForgetCachedFiles(path.toStdString());
    // A file replaced by rename loses its watch; the new file takes it over.
    if (!m_watcher.files().contains(path) && QFileInfo(path).isFile())
        m_watcher.addPath(path);
    if (!m_coalesce.isActive())
        m_coalesce.start();
}

void ThemeWatcher::OnQuiet()
{
    emit ChangesSeen();
    m_repaint();
}

/*
 * Keeps a second view in step with a leading one and paints it into an offscreen buffer. Follow
 * and Deliver change the view and end in PaintPending, which paints inside InContext, rearms the
 * watcher and emits Painted. The watcher's change callback invalidates the host and takes the same
 * route. A paint or input event that reached the view outside InContext would use the window's
 * folder and theme paths.
 */
#include "ReferenceTheme.h"

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "Public.h"
#include "ShellPathCaptions.h"
#include "ThemeWatcher.h"
#include "ViewInput.h"

#include <QDir>

namespace {

// A program path of the reference as the watcher, in the window's folder, must name it.
std::string InFolder(const QString& folder, const std::string& programPath)
{
    std::string path = programPath;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    // Tested after the backslashes are turned, so both spellings of an absolute path are
    // recognised and returned without the folder.
    if (QDir::isAbsolutePath(QString::fromStdString(path)))
        return path;
    return QDir(folder).filePath(QString::fromStdString(path)).toStdString() + (path.empty() || path.back() == '/' ? "/" : "");
}

} // namespace

ReferenceTheme::ReferenceTheme(const QString& startFolder, QObject* parent)
    : QObject(parent), m_folder(QDir(startFolder).absolutePath()), m_host(1, 1)
{
    // There is no view yet, so InContext leaves the globals as they are. The paths must be copied
    // here, inside the call, because it puts the caller's values back on return.
    InContext([this] {
        CLumvexDoc doc;
        m_strIconPath = g_strIconPath;
        m_strIniPath = g_strIniPath;
        m_strWallpaper = g_strWallpaper;
        m_pView = std::make_unique<CLumvexView>(m_host);
        m_pView->SetPathCaptions(ShellPathCaptions());
        const Rect extent = m_pView->PaneExtent();
        m_host.Buffer().Resize(extent.Width(), extent.Height());
    });
    m_host.SetPaintHandler([this](Surface& surface) { m_pView->OnDraw(surface); });
    m_pWatcher = new ThemeWatcher(
        [this] {
            // The cut keeps the separator: "cfg\a.ini" gives "cfg\". With no separator, npos + 1
            // wraps to 0 and the empty result stands for the start folder itself.
            const std::string& ini = m_pView->m_strCommonIni;
            std::vector<std::string> folders;
            for (const std::string& folder : {m_pView->m_strIconPath, std::string("default_icons\\"), m_pView->m_strIniPath,
                                              ini.substr(0, ini.find_last_of("\\/") + 1), std::string("cfg\\")})
                folders.push_back(InFolder(m_folder, folder));
            return folders;
        },
        [this] {
            m_host.Invalidate(true);
            PaintPending();
        },
        this);
    m_host.Invalidate(true);
}

ReferenceTheme::~ReferenceTheme() = default;

void ReferenceTheme::InContext(const std::function<void()>& work)
{
    const QString previous = QDir::currentPath();
    const std::string icons = g_strIconPath, ini = g_strIniPath, wallpaper = g_strWallpaper;
    QDir::setCurrent(m_folder);
    if (m_pView) {
        g_strIconPath = m_strIconPath;
        g_strIniPath = m_strIniPath;
        g_strWallpaper = m_strWallpaper;
    }
    // What the work writes to the three globals is dropped afterwards; only the constructor's work
    // copies it into the members.
    work();
    QDir::setCurrent(previous);
    g_strIconPath = icons;
    g_strIniPath = ini;
    g_strWallpaper = wallpaper;
}

void ReferenceTheme::PaintPending()
{
    bool bPainted = false;
    InContext([&] { bPainted = m_host.PaintPending(); });
    if (!bPainted)
        return;
    // The watcher takes the files this paint read, so it runs right after it.
    m_pWatcher->Rearm();
    emit Painted();
}

void ReferenceTheme::Follow(const CLumvexView& leader)
{
    CLumvexView& view = *m_pView;
    if (view.m_nScreen != leader.m_nScreen || view.m_bOptionMenu != leader.m_bOptionMenu
        || view.m_bThumbnailView != leader.m_bThumbnailView) {
        view.m_nScreen = leader.m_nScreen;
        view.m_bOptionMenu = leader.m_bOptionMenu;
        view.m_bThumbnailView = leader.m_bThumbnailView;
        m_host.Invalidate(true);
    }
    // Called even when nothing differed, since an earlier invalidation, such as the constructor's,
    // may still wait for its paint.
    PaintPending();
}

void ReferenceTheme::Deliver(const ViewInput& input)
{
    InContext([&] { DeliverInput(*m_pView, input); });
    PaintPending();
}

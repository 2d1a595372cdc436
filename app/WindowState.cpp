#include "WindowState.h"

#include "MainFrame.h"

#include <QSettings>
#include <QSplitter>

namespace {

constexpr const char* kGeometryKey = "Window/Geometry";
constexpr const char* kStateKey = "Window/State";
constexpr const char* kSplitterKey = "Window/Splitter";

} // namespace

QRect FirstWindowGeometry(const QSize& wanted, const QRect& available)
{
    QRect geometry(QPoint(), wanted.boundedTo(available.size()));
    geometry.moveCenter(available.center());
    return geometry;
}

bool RestoreWindowState(CMainFrame& frame, const QSettings& settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    if (geometry.isEmpty() || !frame.restoreGeometry(geometry))
        return false;
    frame.restoreState(settings.value(QLatin1String(kStateKey)).toByteArray());
    if (frame.Splitter())
        frame.Splitter()->restoreState(settings.value(QLatin1String(kSplitterKey)).toByteArray());
    return true;
}

void SaveWindowState(const CMainFrame& frame, QSettings& settings)
{
    settings.setValue(QLatin1String(kGeometryKey), frame.saveGeometry());
    settings.setValue(QLatin1String(kStateKey), frame.saveState());
    if (frame.Splitter())
        settings.setValue(QLatin1String(kSplitterKey), frame.Splitter()->saveState());
}

/*
 * Carries the main window's layout between runs through QSettings, and places the first window
 * when nothing is kept. RestoreWindowState and SaveWindowState share the three keys below, so a
 * renamed key drops what users have stored.
 */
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
    // Each side is limited on its own: 1120 x 860 wanted on 1024 x 900 gives 1024 x 860, then
    // centred.
    QRect geometry(QPoint(), wanted.boundedTo(available.size()));
    geometry.moveCenter(available.center());
    return geometry;
}

bool RestoreWindowState(CMainFrame& frame, const QSettings& settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    if (geometry.isEmpty() || !frame.restoreGeometry(geometry))
        return false;
    // Qt matches bars and docks by object name, so they must exist by now. A missing value reads
    // as empty bytes, which Qt refuses, and the layout stays.
    frame.restoreState(settings.value(QLatin1String(kStateKey)).toByteArray());
    if (frame.Splitter())
        frame.Splitter()->restoreState(settings.value(QLatin1String(kSplitterKey)).toByteArray());
    return true;
}

// Bytes compared as bytes: a window that did not move leaves the settings file as it was.
static void StoreBytes(QSettings& settings, const char* key, const QByteArray& bytes)
{
    // A missing key also reads as empty bytes, so contains() is needed to get an empty value
    // written the first time.
    if (settings.value(QLatin1String(key)).toByteArray() != bytes || !settings.contains(QLatin1String(key)))
        settings.setValue(QLatin1String(key), bytes);
}

void SaveWindowState(const CMainFrame& frame, QSettings& settings)
{
    StoreBytes(settings, kGeometryKey, frame.saveGeometry());
    StoreBytes(settings, kStateKey, frame.saveState());
    if (frame.Splitter())
        StoreBytes(settings, kSplitterKey, frame.Splitter()->saveState());
}

#pragma once

#include <QRect>
#include <QSize>

class CMainFrame;
class QSettings;

// The first window shows the whole phone and the command pane where the screen allows,
// else it takes the available screen; later starts restore what the user left.
QRect FirstWindowGeometry(const QSize& wanted, const QRect& available);

// The window's geometry, its bars and docks and the splitter, from the user's settings.
// False when nothing was kept yet.
bool RestoreWindowState(CMainFrame& frame, const QSettings& settings);
void SaveWindowState(const CMainFrame& frame, QSettings& settings);

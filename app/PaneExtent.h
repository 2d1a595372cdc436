#pragma once

#include <QSize>

class CLumvexView;

// The smallest pane that shows the phone body picture and the path labels whole.
QSize PaneExtent(const CLumvexView& view);

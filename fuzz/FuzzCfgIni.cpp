// cfg\cfg.ini as the program reads it at start: the document loads the paths,
// the view reads them again, composes the theme's ini paths, lays itself out
// and measures the pane with the path labels.

#include "FileCaching.h"
#include "FuzzSupport.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "Public.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartOffscreenApplication();
    // The same file is rewritten for every input, faster than its identity may
    // change; the decoder and the parser are what is fuzzed, not the caches.
    static const bool uncached = (SetFileCaching(false), true);
    (void)uncached;
    const InScratchFolder scratch;
    WriteWholeFile("cfg/cfg.ini", data, size);

    CLumvexDoc doc;
    OffscreenHost host(1, 1);
    CLumvexView view(host);
    if (view.m_strIconPath != g_strIconPath || view.m_strWallpaper != g_strWallpaper)
        std::abort();
    const Rect extent = view.PaneExtent();
    // However long the paths, the pane stays a size a window can have.
    if (extent.Width() <= 0 || extent.Width() > 4096 || extent.Height() <= 0 || extent.Height() > 4096)
        std::abort();
    return 0;
}

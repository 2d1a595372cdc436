// The picture loader on arbitrary file contents, then a draw of whatever loaded.

#include "BackBuffer.h"
#include "FileCaching.h"
#include "FuzzSupport.h"
#include "Image.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    StartOffscreenApplication();
    // The same file is rewritten for every input, faster than its identity may
    // change; the decoder and the parser are what is fuzzed, not the caches.
    static const bool uncached = (SetFileCaching(false), true);
    (void)uncached;
    static const std::string path = ScratchFolder() + "/picture";
    WriteWholeFile(path, data, size);

    Image image;
    if (!image.Load(path)) {
        if (!image.IsEmpty() || image.GetWidth() != 0)
            std::abort();
        return 0;
    }
    static BackBuffer buffer(16, 16);
    auto surface = buffer.OpenSurface();
    image.Draw(*surface, 0, 0);
    image.Draw(*surface, Rect{-3, -3, 20, 7});
    return 0;
}

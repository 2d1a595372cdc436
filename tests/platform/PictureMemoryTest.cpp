#include "Image.h"
#include "LargestAllocation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// The image layer's allocation limit, which every load must stay within.
constexpr std::size_t kLimitBytes = 64u * 1024 * 1024;

TEST(PictureMemory, NoLoadAsksForMoreThanTheLimitWhateverItsHeadersClaim)
{
    ScopedWorkDir dir;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text-2g.png", PngWithLyingTextChunk(0x7FFFFFFF)},
        {"text-1g.png", PngWithLyingTextChunk(0x40000000)},
        {"text-100m.png", PngWithLyingTextChunk(100u * 1024 * 1024)},
        {"wide.png", PngHeader(0x7FFFFFFF, 1)},
        {"tall.png", PngHeader(1, 0x7FFFFFFF)},
        {"square.png", PngHeader(100000, 100000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.name, c.bytes);
        ResetLargestAllocation();
        Image image;
        EXPECT_FALSE(image.Load(c.name));
        EXPECT_LE(LargestAllocation(), kLimitBytes);
    }
}

} // namespace

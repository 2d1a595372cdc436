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

TEST(PictureMemory, ALoadHoldsItsPictureOnceAtATime)
{
#ifdef _WIN32
    GTEST_SKIP() << "what is held at once is counted through glibc's allocator";
#endif
    ScopedWorkDir dir;
    // 16 MiB decoded, a few KiB on disk.
    constexpr int kSide = 2048;
    constexpr std::size_t kPictureBytes = std::size_t(kSide) * kSide * 4;
    WritePicture("large.png", kSide, kSide, QColor(10, 20, 30, 128));
    ResetAllocationPeak();
    {
        Image image;
        ASSERT_TRUE(image.Load("large.png"));
        EXPECT_EQ(image.GetWidth(), std::uint32_t(kSide));
    }
    // The decoder's rows and tables beside the one picture, never a second copy of it.
    EXPECT_LT(AllocationPeak(), kPictureBytes + kPictureBytes / 4);
    EXPECT_GE(AllocationPeak(), kPictureBytes);
}

} // namespace

/*
 * Checks that a view already painting from warm file caches picks up a changed picture or ini
 * value at its next paint. Set-up turns caching on, writes the first files and routes the host's
 * paints to the view. Each test then paints twice, changes files on disk, paints again and reads
 * pixels from the back buffer. The view is not rebuilt in between, so the paint itself has to
 * notice the change.
 */
#include "FileCaching.h"
#include "FileVersions.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// 192 - 72 = 120 by 442 - 406 = 36, the size of the pictures written in SetUp. The probe at (74,
// 408) lies two pixels inside the top left corner.
constexpr Rect kLeftSoftKey{72, 406, 192, 442};
constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kWhite = MakeColour(255, 255, 255);

std::string SoftKeyFont(const char* colour)
{
    return std::string("[Font_SoftkeyStd]\nStyle=1\nSize=34\nColor=") + colour + "\n";
}

// One view kept for the whole test, as in the GUI: edits must show at its next paint.
struct LiveRefresh : ::testing::Test {
    ScopedWorkDir dir;
    OffscreenHost host{640, 820};
    std::optional<CLumvexDoc> doc;
    std::optional<CLumvexView> view;

    void SetUp() override
    {
        SetFileCaching(true);
        ForgetAllCachedFiles();
        // BMP content is uncompressed, so a green picture of the same dimensions can take the same
        // number of bytes as the red one.
        WritePicture("icons/softkey_lft_bg_std.png", 120, 36, Qt::red, "BMP");
        WritePicture("icons/softkey_rgt_bg_std.png", 120, 36, Qt::red, "BMP");
        WriteFile("ini/common.ini", SoftKeyFont("0x0000FF"));
        doc.emplace();
        view.emplace(host);
        host.SetPaintHandler([this](Surface& surface) { view->OnDraw(surface); });
    }
    void TearDown() override { ForgetAllCachedFiles(); }

    void Paint()
    {
        host.Invalidate(true);
        ASSERT_TRUE(host.PaintPending());
    }

    // Pixels of exactly `colour` in the left soft key: the label's ink or the background.
    int CountInLeftKey(Colour colour)
    {
        int count = 0;
        for (int y = kLeftSoftKey.top; y < kLeftSoftKey.bottom; ++y)
            for (int x = kLeftSoftKey.left; x < kLeftSoftKey.right; ++x)
                count += host.Buffer().PixelAt(x, y) == colour;
        return count;
    }
};

TEST_F(LiveRefresh, APictureAndAnIniValueRewrittenInPlaceShowAtTheNextPaint)
{
    Paint();
    ASSERT_EQ(host.Buffer().PixelAt(74, 408), kRed);
    ASSERT_GT(CountInLeftKey(kBlue), 0);
    Paint();  // from the caches now

    RewritePictureInPlace("icons/softkey_lft_bg_std.png", 120, 36, Qt::green);
    // Must be taken before the rewrite. Both colour strings have eight characters, so the size
    // stays equal and cannot give the change away.
    const FileIdentity ini = IdentityOf("ini/common.ini");
    WriteFile("ini/common.ini", SoftKeyFont("0xFFFFFF"));
    KeepModificationSecond("ini/common.ini", ini);
    ASSERT_EQ(IdentityOf("ini/common.ini").size, ini.size);

    Paint();
    EXPECT_EQ(host.Buffer().PixelAt(74, 408), kGreen);
    EXPECT_EQ(CountInLeftKey(kBlue), 0);
    EXPECT_GT(CountInLeftKey(kWhite), 0);
}

TEST_F(LiveRefresh, APictureReplacedByRenameShowsAtTheNextPaint)
{
    // The first paint loads the red picture and the second finds it cached, so the replacement
    // meets a warm cache.
    Paint();
    Paint();
    ASSERT_EQ(host.Buffer().PixelAt(74, 408), kRed);
    ReplacePictureByRename("icons/softkey_lft_bg_std.png", 120, 36, Qt::green);
    Paint();
    EXPECT_EQ(host.Buffer().PixelAt(74, 408), kGreen);
}

} // namespace

/*
 * Counts what the shared picture caches hold once a FirstFramePictures object has come and gone
 * beside a document. The caches outlive a single test, so the fixture empties them before and
 * after each one and turns caching on again.
 */
#include "FileCaching.h"
#include "FirstFramePictures.h"
#include "LumvexDoc.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <gtest/gtest.h>

namespace {

struct FirstFrameOfTheSample : ::testing::Test {
    ScopedWorkDir dir;

    void SetUp() override
    {
        ASSERT_EQ(WriteSampleFolder(QString::fromStdString(dir.Path())), QString());
        ForgetAllCachedFiles();
    }
    void TearDown() override
    {
        SetFileCaching(true);
        ForgetAllCachedFiles();
    }
};

// The phone body, the idle overlay and the wallpaper the folder names, and nothing else.
TEST_F(FirstFrameOfTheSample, TheIdleScreensProgramPicturesAreDecodedAhead)
{
    WriteFile("cfg/cfg.ini", "[bg_pic]\npath=cfg\\x.png\n");
    const CLumvexDoc doc;
    {
        const FirstFramePictures ahead;
    }
    EXPECT_EQ(MeasureCaches().pictures, 3u);
    // One 384 by 800 picture at four bytes a pixel is 1,228,800 bytes; the total must exceed that
    // because two more pictures are held.
    EXPECT_GT(MeasureCaches().pictureBytes, std::size_t(384) * 800 * 4);
}

TEST_F(FirstFrameOfTheSample, NothingIsDecodedAheadWithTheCachesOff)
{
    SetFileCaching(false);
    const CLumvexDoc doc;
    {
        const FirstFramePictures ahead;
    }
    EXPECT_EQ(MeasureCaches().pictures, 0u);
}

} // namespace

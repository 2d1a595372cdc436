#include "ContactSheet.h"
#include "FileCaching.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "PicturesAhead.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct PicturesAheadOfTheSample : ::testing::Test {
    ScopedWorkDir dir;
    std::size_t budget = PictureCacheBudget();

    void SetUp() override
    {
        ASSERT_EQ(WriteSampleFolder(QString::fromStdString(dir.Path())), QString());
        ForgetAllCachedFiles();
    }
    void TearDown() override
    {
        SetPictureCacheBudget(budget);
        SetUsedFileNoting(false);
        ForgetAllCachedFiles();
    }

    static void DecodeAhead()
    {
        OffscreenHost host(1, 1);
        CLumvexView view(host);
        const PicturesAhead ahead(view);
    }
};

// Whatever PNG a tile of the sheet draws was decoded ahead: the catalogue misses nothing.
TEST_F(PicturesAheadOfTheSample, TheSheetsPaintsDecodeNothingMoreThanTheWallpaper)
{
    CLumvexDoc doc;
    DecodeAhead();
    const std::size_t ahead = MeasureCaches().pictures;
    EXPECT_GT(ahead, 100u);
    PaintContactSheet();
    // cfg\e2.jpg: only PNG headers are read ahead.
    EXPECT_EQ(MeasureCaches().pictures, ahead + 1);
}

// A picture far larger than the display is left to the paint that draws it.
TEST_F(PicturesAheadOfTheSample, ALargePictureIsNotDecodedAhead)
{
    ASSERT_TRUE(QImage(1024, 1024, QImage::Format_ARGB32).save(QStringLiteral("icons/popup_bg_std.png")));
    CLumvexDoc doc;
    DecodeAhead();
    const std::size_t before = MeasureCaches().pictureBytes;
    EXPECT_LT(before, std::size_t(4) * 1024 * 1024);
    PaintContactSheet();
    EXPECT_GT(MeasureCaches().pictureBytes, before + std::size_t(4) * 1024 * 1024) << "the paint decoded it";
}

// The files noted are those the paints use, so nothing is looked up for them ahead.
TEST_F(PicturesAheadOfTheSample, NothingIsDecodedAheadWhileUsedFilesAreNoted)
{
    CLumvexDoc doc;
    SetUsedFileNoting(true);
    OffscreenHost host(1, 1);
    const CLumvexView view(host);  // its layout uses a few pictures of its own
    const std::size_t before = MeasureCaches().pictures;
    const std::vector<std::string> noted = TakeUsedFiles();
    {
        const PicturesAhead ahead(view);
    }
    EXPECT_EQ(MeasureCaches().pictures, before);
    EXPECT_TRUE(TakeUsedFiles().empty());
    ASSERT_FALSE(noted.empty());
}

// Too small a cache for the theme: decoding ahead stops early and the sheet is the same.
TEST_F(PicturesAheadOfTheSample, ASmallCacheStopsItAndTheSheetDoesNotChange)
{
    CLumvexDoc doc;
    const QImage roomy = PaintContactSheet().picture;
    ForgetAllCachedFiles();
    SetPictureCacheBudget(std::size_t(256) * 1024);
    DecodeAhead();
    EXPECT_LE(MeasureCaches().pictureBytes, PictureCacheBudget());
    EXPECT_EQ(PaintContactSheet().picture, roomy);
}

} // namespace

/*
 * Encodes generated pixels with EncodePng and pictures with WritePngFile, then has Qt read the
 * result back and compares it with the source. PixelAt serves as both the input and the
 * expectation, so no second copy of a picture is needed for the comparison. The remaining tests
 * cover input that must give no file and writes that must fail without touching what is on disk.
 */
#include "PngEncoder.h"
#include "PngFile.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Varied enough that neither the filter nor the compression can cheat.
std::uint32_t PixelAt(int x, int y, bool bAlpha)
{
    // The unsigned product wraps on purpose, spreading small coordinates over all 32 bits, so
    // alpha varies as well when it is kept.
    const std::uint32_t mixed = std::uint32_t(x * 7919 + y * 104729) * 2654435761u;
    return bAlpha ? mixed : (mixed | 0xff000000u);
}

// Qt does the reading, independently of the encoder. Bytes it cannot read give a null picture of
// size 0 x 0, which the size check in the caller catches.
QImage Decoded(const std::string& png)
{
    QImage picture;
    picture.loadFromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
    return picture;
}

TEST(PngEncoder, EveryPixelComesBackWhateverTheSize)
{
    struct Case {
        int width;
        int height;
        int padding;  // words past each row
        bool bAlpha;
    };
    // The large ones are cut into strips that are deflated apart and joined.
    const Case cases[] = {{1, 1, 0, false}, {3, 2, 5, true}, {240, 320, 0, false},
                          {1500, 700, 3, false}, {900, 800, 0, true}};
    for (const Case& c : cases) {
        // The stride counts 32-bit words, not bytes. The padding words are filled with pattern
        // values too, so an encoder that ran a row on into them would give wrong pixels rather
        // than blanks.
        const std::size_t stride = std::size_t(c.width + c.padding);
        std::vector<std::uint32_t> pixels(stride * std::size_t(c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < int(stride); ++x)
                pixels[std::size_t(y) * stride + std::size_t(x)] = PixelAt(x, y, c.bAlpha);
        }
        const QImage back = Decoded(EncodePng({pixels.data(), c.width, c.height, stride, c.bAlpha}));
        ASSERT_EQ(back.size(), QSize(c.width, c.height)) << c.width << "x" << c.height;
        EXPECT_EQ(back.hasAlphaChannel(), c.bAlpha);
        const QImage argb = back.convertToFormat(QImage::Format_ARGB32);
        // Mismatches are counted and reported once, since the 1500 x 700 picture alone has over a
        // million pixels to check.
        int wrong = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x)
                wrong += argb.pixel(x, y) != PixelAt(x, y, c.bAlpha);
        }
        EXPECT_EQ(wrong, 0) << c.width << "x" << c.height;
    }
}

TEST(PngEncoder, NothingToEncodeGivesNoFile)
{
    const std::uint32_t pixel = 0;
    EXPECT_TRUE(EncodePng({nullptr, 1, 1, 1, false}).empty());
    EXPECT_TRUE(EncodePng({&pixel, 0, 1, 1, false}).empty());
    EXPECT_TRUE(EncodePng({&pixel, 2, 1, 1, false}).empty());  // rows overlap
}

TEST(PngFile, APremultipliedPictureIsWrittenWithItsAlpha)
{
    ScopedWorkDir dir;
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 100, 50, 128));
    ASSERT_TRUE(WritePngFile(picture, QStringLiteral("out.png")));
    const QImage back(QStringLiteral("out.png"));
    ASSERT_EQ(back.size(), picture.size());
    // Premultiplying rounds: 200 at alpha 128 is stored as about 100 and comes back as about 199.
    // The expected pixel is therefore taken from the picture's own conversion, not from the colour
    // it was filled with.
    EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32).pixel(3, 2),
              picture.convertToFormat(QImage::Format_ARGB32).pixel(3, 2));
}

TEST(PngFile, AFailedWriteKeepsTheOldFile)
{
    ScopedWorkDir dir;
    WriteFile("old.png", "kept");
    // A null picture has nothing to encode, and the failure must come before the existing file is
    // opened for writing or replaced.
    EXPECT_FALSE(WritePngFile(QImage(), QStringLiteral("old.png")));
    EXPECT_EQ(ReadFile("old.png"), "kept");
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_FALSE(WritePngFile(picture, QStringLiteral("no/such/folder/a.png")));
}

} // namespace

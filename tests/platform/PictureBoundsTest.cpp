/*
 * Builds picture files that are oversized, cut short or dishonest about a chunk's length, loads
 * them through Image, and checks what is refused, what still loads and what reaches standard
 * error. The valid bytes come from EncodedPicture, which has Qt encode a plain picture in memory;
 * the tests then splice, cut or pad them. A ScopedWorkDir is declared before the files are
 * written, as they go by relative names. StandardErrorOf wraps the loads whose silence is being
 * checked.
 */
#include "BackBuffer.h"
#include "Image.h"
#include "TestSupport.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>

namespace {

std::string EncodedPicture(int width, int height, QColor colour, const char* format)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// What the code under test writes on standard error while `run` runs.
template <typename Run>
std::string StandardErrorOf(Run run)
{
    // Text still buffered from before must reach the real stream now, or it would be flushed into
    // the capture and counted against `run`.
    std::fflush(stderr);
    // mkstemp writes the chosen name over the X's, so this has to be a writable array.
    char name[] = "/tmp/harden-stderr-XXXXXX";
    const int capture = mkstemp(name);
    const int saved = dup(2);
    dup2(capture, 2);
    run();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    char chunk[256];
    // Descriptor 2 and `capture` shared one file offset, which now stands at the end of what was
    // written; without the rewind the loop would read nothing.
    lseek(capture, 0, SEEK_SET);
    for (ssize_t n; (n = read(capture, chunk, sizeof chunk)) > 0;)
        text.append(chunk, std::size_t(n));
    close(capture);
    unlink(name);
    return text;
}

TEST(PictureBounds, PngChunksLongerThanTheFileAreRefused)
{
    ScopedWorkDir dir;
    const std::string png = EncodedPicture(3, 2, Qt::red, "PNG");
    const std::string header = PngHeader(3, 2);
    const std::string afterHeader = png.substr(header.size());
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 0x00100000 is 1048576 bytes, so the real pixel chunks behind the zTXt type are swallowed as
    // that chunk's claimed body.
    const Case cases[] = {
        {"lying-text.png", PngWithLyingTextChunk(0x7FFFFFFF)},
        {"lying-text-max.png", PngWithLyingTextChunk(0xFFFFFFFF)},
        {"lying-by-one.png", PngWithLyingTextChunk(6)},
        // A compressed text chunk claiming a megabyte, then the real pixels.
        {"lying-before-pixels.png", header + std::string("\x00\x10\x00\x00", 4) + "zTXt" + afterHeader},
    };
    // Signature and IHDR take 8 + 25 = 33 bytes, and a chunk's length and type 8 more. That leaves
    // 5 of the 46, so the claim of 6 is too long by exactly one.
    ASSERT_EQ(cases[0].bytes.size(), 46u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.name, c.bytes);
        Image image;
        EXPECT_FALSE(image.Load(c.name));
        EXPECT_TRUE(image.IsEmpty());
    }
}

TEST(PictureBounds, TextChunksDoNotKeepAPictureFromLoading)
{
    ScopedWorkDir dir;
    const std::string png = EncodedPicture(3, 2, Qt::blue, "PNG");
    const std::string header = PngHeader(3, 2);
    // The zTXt body is a keyword, its terminator, compression method 0 and then bytes that are no
    // zlib stream: text that cannot be inflated must not cost the picture.
    const std::string withText = header + PngChunk("tEXt", std::string("Title\0theme", 11))
                                 + PngChunk("zTXt", std::string("x\0\0garbage", 10)) + png.substr(header.size());
    WriteFile("text.png", withText);
    Image image;
    ASSERT_TRUE(image.Load("text.png"));
    EXPECT_EQ(image.GetWidth(), 3u);
    EXPECT_EQ(image.GetHeight(), 2u);
    BackBuffer buffer(3, 2);
    image.Draw(*buffer.OpenSurface(), 0, 0);
    EXPECT_EQ(buffer.PixelAt(2, 1), MakeColour(0, 0, 255));
}

TEST(PictureBounds, FilesAboveTheSizeLimitAreRefusedInEveryFormat)
{
    ScopedWorkDir dir;
    // Sixteen megabytes is the limit; what follows a picture's end still counts.
    const std::string padding(16 * 1024 * 1024, '\0');
    // Qt writes no GIF; the limit is checked before the format is looked at.
    for (const char* format : {"PNG", "BMP", "JPG"}) {
        SCOPED_TRACE(format);
        const std::string picture = EncodedPicture(4, 4, Qt::green, format);
        ASSERT_FALSE(picture.empty());
        WriteFile("small", picture);
        WriteFile("padded", picture + padding);
        // One Image takes both loads, so the refused second one must also drop the picture the
        // first left behind.
        Image image;
        EXPECT_TRUE(image.Load("small"));
        EXPECT_FALSE(image.Load("padded"));
        EXPECT_TRUE(image.IsEmpty());
    }
}

TEST(PictureBounds, DecodersSayNothingAboutBrokenFiles)
{
#ifdef ORVANTA_SANITIZE
    GTEST_SKIP() << "sanitizer builds keep standard error for their reports";
#endif
    ScopedWorkDir dir;
    const std::string png = EncodedPicture(20, 20, Qt::red, "PNG");
    const std::string jpeg = EncodedPicture(20, 20, Qt::red, "JPG");
    WriteFile("truncated.png", png.substr(0, png.size() - 20));
    std::string badCrc = png;
    // The IHDR checksum fills offsets 29 to 32, after 8 bytes of signature, 8 of length and type
    // and 13 of data. Flipping bits at 30 spoils the checksum and leaves the fields intact.
    badCrc[30] = char(badCrc[30] ^ 0x55);
    WriteFile("bad-crc.png", badCrc);
    WriteFile("truncated.jpg", jpeg.substr(0, jpeg.size() / 2));
    WriteFile("lying.png", PngWithLyingTextChunk(0x7FFFFFFF));

    const std::string said = StandardErrorOf([] {
        for (const char* path : {"truncated.png", "bad-crc.png", "truncated.jpg", "lying.png"}) {
            Image image;
            image.Load(path);
        }
    });
    EXPECT_EQ(said, "");
}

} // namespace

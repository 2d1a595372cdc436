/*
 * Exercises Image from both ends: loading real, mislabelled, damaged and unreadable files, and
 * drawing onto a BackBuffer whose pixels are then read back. The files are written into a scoped
 * work folder by each test. The loading tests look at size, source and emptiness; the drawing
 * tests fill the buffer with a known colour first, so a pixel that was left alone can be told from
 * one that was drawn.
 */
#include "BackBuffer.h"
#include "Image.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A 2 x 1 GIF: a blue pixel and a transparent one.
const std::string kTinyGif("GIF89a\x02\x00\x01\x00\x81\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                           "\x21\xf9\x04\x01\x00\x00\x01\x00\x2c\x00\x00\x00\x00\x02\x00\x01\x00\x00\x02\x02"
                           "\x44\x0a\x00\x3b",
                           49);

// Lowest byte first: 54 in four bytes becomes 36 00 00 00 in hex.
std::string LittleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A BMP header that claims a picture of width x height pixels and carries no pixels.
std::string HugeBmpHeader(std::uint32_t width, std::uint32_t height)
{
    // The 14-byte file header and the 40-byte info header make 54, given both as the file's size
    // and as the offset of the pixels. At 24 bits a pixel, 100000 x 100000 would need about 30 GB,
    // so a decoder that believes the header asks for far too much memory.
    return "BM" + LittleEndian(54, 4) + LittleEndian(0, 4) + LittleEndian(54, 4) + LittleEndian(40, 4)
           + LittleEndian(width, 4) + LittleEndian(height, 4) + LittleEndian(1, 2) + LittleEndian(24, 2)
           + LittleEndian(0, 4) + LittleEndian(0, 4) + LittleEndian(2835, 4) + LittleEndian(2835, 4)
           + LittleEndian(0, 4) + LittleEndian(0, 4);
}

TEST(ImageLoad, FormatsAreDecidedFromTheContent)
{
    ScopedWorkDir dir;
    WritePicture("a.png", 3, 2, Qt::red, "PNG");
    WritePicture("b.gif", 4, 5, Qt::green, "PNG");  // a PNG under a .gif name
    WritePicture("c.bmp", 6, 7, Qt::blue, "BMP");
    WritePicture("d.jpg", 8, 9, Qt::white, "JPG");
    // kTinyGif is constructed with its length of 49 because it contains zero bytes, at the first
    // of which a plain C string would end.
    WriteFile("e.gif", kTinyGif);
    struct Case {
        const char* path;
        std::uint32_t width, height;
    };
    // Each file has its own size, so a picture mixed up with another shows in the width and
    // height.
    for (const Case& c : {Case{"a.png", 3, 2}, Case{"b.gif", 4, 5}, Case{"c.bmp", 6, 7}, Case{"d.jpg", 8, 9},
                          Case{"e.gif", 2, 1}}) {
        SCOPED_TRACE(c.path);
        Image image;
        ASSERT_TRUE(image.Load(c.path));
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        EXPECT_EQ(image.Source(), c.path);
    }
}

TEST(ImageLoad, BadFilesLeaveTheImageEmpty)
{
    ScopedWorkDir dir;
    WritePicture("good.png", 5, 5, Qt::red);
    const std::string good = ReadFile("good.png");
    WriteFile("empty.png", "");
    WriteFile("truncated.png", good.substr(0, good.size() / 2));
    // Sixteen bytes cover the PNG signature and the length and type of the first chunk, but not
    // the width and height that follow.
    WriteFile("header-only.png", good.substr(0, 16));
    WriteFile("garbage.png", std::string(300, '\x9c'));
    WriteFile("huge.bmp", HugeBmpHeader(100000, 100000));
    WriteFile("text.png", "[section]\nkey=value\n");
    // A folder under a picture's name: the path exists but has no content to decode.
    QDir().mkpath("folder.png");

    for (const char* path : {"empty.png", "truncated.png", "header-only.png", "garbage.png", "huge.bmp", "text.png",
                             "folder.png", "missing.png", ""}) {
        SCOPED_TRACE(path);
        Image image;
        // A good picture is loaded first, so anything left over from it would show after the bad
        // load.
        ASSERT_TRUE(image.Load("good.png"));
        image.Load(path);
        // Whatever a broken file gives, the earlier picture is gone.
        if (!image.IsEmpty()) {
            // A decoder may keep the rows before the break, but the picture cannot be wider than
            // the 5 pixels its header gives.
            EXPECT_LE(image.GetWidth(), 5u);
        } else {
            EXPECT_EQ(image.GetWidth(), 0u);
            EXPECT_EQ(image.GetHeight(), 0u);
        }
        // The source has to change even when the load fails, or the image would claim to be the
        // earlier file.
        EXPECT_NE(image.Source(), "good.png");
    }
    // Only a truncated PNG may decode partially; these must fail outright.
    for (const char* path : {"empty.png", "header-only.png", "garbage.png", "huge.bmp", "folder.png", "missing.png"}) {
        Image image;
        EXPECT_FALSE(image.Load(path)) << path;
        EXPECT_TRUE(image.IsEmpty()) << path;
    }
}

TEST(ImageLoad, UnreadableFileIsEmpty)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a file's read permission taken away, which chmod cannot on Windows";
#else
    // The permission taken away below does not stop root, so the load would succeed there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    ScopedWorkDir dir;
    WritePicture("locked.png", 5, 5, Qt::red);
    chmod("locked.png", 0);
    Image image;
    EXPECT_FALSE(image.Load("locked.png"));
    EXPECT_TRUE(image.IsEmpty());
#endif
}

TEST(ImageDraw, StretchesNearestNeighbourAndCompositesByAlpha)
{
    ScopedWorkDir dir;
    QImage checker(2, 1, QImage::Format_ARGB32);
    checker.setPixelColor(0, 0, Qt::red);
    checker.setPixelColor(1, 0, QColor(0, 0, 255, 0));  // fully transparent
    ASSERT_TRUE(checker.save("checker.png"));
    QImage half(1, 1, QImage::Format_ARGB32);
    half.setPixelColor(0, 0, QColor(0, 0, 0, 128));
    ASSERT_TRUE(half.save("half.png"));

    BackBuffer buffer(40, 20);
    // Green is the background throughout this test: a green pixel afterwards means that nothing
    // opaque was drawn there.
    buffer.Fill(Rect{0, 0, 40, 20}, MakeColour(0, 255, 0));
    auto surface = buffer.OpenSurface();
    Image image;
    ASSERT_TRUE(image.Load("checker.png"));
    // The 2 x 1 picture is stretched to 20 x 10, so each source pixel covers ten columns: 0 to 9
    // are red, and 10 to 19 transparent. Checking 9 and 10 side by side catches any smoothing
    // between them.
    image.Draw(*surface, Rect{0, 0, 20, 10});
    EXPECT_EQ(buffer.PixelAt(0, 0), MakeColour(255, 0, 0));
    EXPECT_EQ(buffer.PixelAt(9, 9), MakeColour(255, 0, 0));
    EXPECT_EQ(buffer.PixelAt(10, 0), MakeColour(0, 255, 0));  // the transparent half shows what was there
    EXPECT_EQ(buffer.PixelAt(19, 9), MakeColour(0, 255, 0));

    // Negative sizes stand for the picture's own, zero sizes draw nothing.
    image.Draw(*surface, Rect{30, 0, 29, -1});
    // The rectangle's width is 29 - 30 = -1 and its height -1 - 0 = -1, so the picture is drawn at
    // 2 x 1 and row 1 keeps the background.
    EXPECT_EQ(buffer.PixelAt(30, 0), MakeColour(255, 0, 0));
    EXPECT_EQ(buffer.PixelAt(30, 1), MakeColour(0, 255, 0));
    // Left and right are both 30, so the width is zero although the height is 10.
    image.Draw(*surface, Rect{30, 10, 30, 20});
    EXPECT_EQ(buffer.PixelAt(30, 10), MakeColour(0, 255, 0));

    ASSERT_TRUE(image.Load("half.png"));
    image.Draw(*surface, 35, 15);
    const Colour blended = buffer.PixelAt(35, 15);
    // Black at alpha 128 leaves 255 * (255 - 128) / 255 = 127 of the green; the tolerance allows
    // for different rounding.
    EXPECT_NEAR(int((blended >> 8) & 0xFF), 127, 2);
    EXPECT_EQ(buffer.PixelAt(36, 15), MakeColour(0, 255, 0));

    Image empty;
    // Drawing an image that never loaded anything must leave the buffer as it was.
    empty.Draw(*surface, Rect{0, 0, 40, 20});
    EXPECT_EQ(buffer.PixelAt(39, 19), MakeColour(0, 255, 0));
}

TEST(ImageDraw, GifTransparencyIsKept)
{
    ScopedWorkDir dir;
    WriteFile("t.gif", kTinyGif);
    Image image;
    ASSERT_TRUE(image.Load("t.gif"));
    BackBuffer buffer(2, 1);
    // Red occurs in neither visible pixel of the GIF, so red at (1, 0) can only be the background
    // showing through.
    buffer.Fill(Rect{0, 0, 2, 1}, MakeColour(255, 0, 0));
    image.Draw(*buffer.OpenSurface(), 0, 0);
    EXPECT_EQ(buffer.PixelAt(0, 0), MakeColour(0, 0, 255));
    EXPECT_EQ(buffer.PixelAt(1, 0), MakeColour(255, 0, 0));
}

} // namespace

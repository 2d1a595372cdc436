/*
 * Checks what WriteSampleFolder puts on disk: picture sizes through Image, single pixels through
 * QImage, and ini values through the GetPrivateProfile functions. The SampleFolder tests share one
 * temporary folder that is written before the first of them runs; they only read it, so their
 * order does not matter. The SampleFolderInPlace test fills a folder before the write and
 * therefore makes its own. Most expected sizes and values come from the picture, layout key and
 * font tables, so a new table entry is checked without a change here.
 */
#include "IniTable.h"
#include "Image.h"
#include "PictureTable.h"
#include "Profile.h"
#include "ThemeKit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// One sample folder for the whole suite: writing it is the slow part.
struct SampleFolder : ::testing::Test {
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir->isValid());
        // WriteSampleFolder reports success as an empty string, so any text it returns fails the
        // setup.
        ASSERT_EQ(WriteSampleFolder(dir->path()), QString());
    }
    // Destroying the QTemporaryDir deletes the folder from disk, so this must wait until the last
    // test of the suite is done.
    static void TearDownTestSuite() { dir.reset(); }

    // Gives the full path of a file named relative to the sample folder; it does not check that
    // the file exists.
    static std::string File(const std::string& relative) { return dir->filePath(QString::fromStdString(relative)).toStdString(); }

    // Static because googletest builds a new fixture object for each test, while the folder has to
    // outlive them all.
    static std::unique_ptr<QTemporaryDir> dir;
};
std::unique_ptr<QTemporaryDir> SampleFolder::dir;

// A failed ASSERT returns from this helper only, so a caller's loop goes on and reports the other
// bad pictures too.
void ExpectPicture(const std::string& path, int width, int height)
{
    Image image;
    ASSERT_TRUE(image.Load(path)) << path;
    EXPECT_EQ(image.GetWidth(), std::uint32_t(width)) << path;
    EXPECT_EQ(image.GetHeight(), std::uint32_t(height)) << path;
}

TEST_F(SampleFolder, EveryPictureLoadsAtItsStandardSize)
{
    for (const PictureId& entry : ExpandedThemePictures()) {
        // icons and default_icons must each hold the complete set, at the same sizes.
        ExpectPicture(File("icons/" + entry.id + ".png"), entry.picture->width, entry.picture->height);
        ExpectPicture(File("default_icons/" + entry.id + ".png"), entry.picture->width, entry.picture->height);
    }
    for (const ProgramPicture& picture : ProgramPictures()) {
        std::string file = picture.file;
        // Outside Windows a backslash is an ordinary character in a file name, so a table path has
        // to use slashes before it is joined to the folder.
        std::replace(file.begin(), file.end(), '\\', '/');
        ExpectPicture(File(file), picture.width, picture.height);
    }
}

TEST_F(SampleFolder, ThePhoneBodyIsTransparentExactlyOverTheDisplay)
{
    const QImage body(QString::fromStdString(File("cfg/2.png")));
    ASSERT_FALSE(body.isNull());
    // QRect's right() and bottom() are the last pixels inside, here 311 and 441, so the loops run
    // x from 71 to 312 and y from 121 to 442: the window plus its ring.
    const QRect display(72, 122, 240, 320);
    // Inside the window nothing, on the one-pixel ring around it the body, fully opaque.
    for (int y = display.top() - 1; y <= display.bottom() + 1; ++y)
        for (int x = display.left() - 1; x <= display.right() + 1; ++x)
            ASSERT_EQ(qAlpha(body.pixel(x, y)), display.contains(x, y) ? 0 : 255) << "at " << x << ", " << y;
}

// The pressed pictures are drawn over the body where the program puts them; each must show a
// visible change there, and the body must be solid under them.
TEST_F(SampleFolder, ThePressedKeysChangeTheBodyWhereTheyAreDrawn)
{
    struct Press {
        const char* file;
        QRect drawnAt;  // where the program draws the picture, stretched
    };
    const Press kPresses[] = {{"cfg/music_button_down.bmp", QRect(97, 557, 33, 33)},
                              {"cfg/change_view.png", QRect(256, 720, 44, 24)}};
    const QImage body = QImage(QString::fromStdString(File("cfg/2.png"))).convertToFormat(QImage::Format_ARGB32);
    for (const Press& press : kPresses) {
        // scaled() ignores the aspect ratio by default, so the result has exactly the size of
        // drawnAt and the pixel loops stay inside it. A file that did not load stays null through
        // both calls and is caught by the check below.
        const QImage pressed = QImage(QString::fromStdString(File(press.file)))
                                   .scaled(press.drawnAt.size())
                                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(pressed.isNull()) << press.file;
        long difference = 0;
        for (int y = 0; y < press.drawnAt.height(); ++y) {
            for (int x = 0; x < press.drawnAt.width(); ++x) {
                // The picture's own 0, 0 lies at the corner of drawnAt on the body, for the music
                // button at 97, 557.
                const QRgb under = body.pixel(press.drawnAt.x() + x, press.drawnAt.y() + y);
                const QRgb over = pressed.pixel(x, y);
                ASSERT_EQ(qAlpha(under), 255) << press.file;
                // Pixels at most half opaque add no difference, but they still count in the area
                // the sum is divided by.
                if (qAlpha(over) > 128)
                    difference += std::abs(qRed(under) - qRed(over)) + std::abs(qGreen(under) - qGreen(over))
                                  + std::abs(qBlue(under) - qBlue(over));
            }
        }
        // The average per pixel is summed over three colour channels and rounded down. For the 33
        // by 33 button the area is 1089, so the test needs a difference of at least 9 * 1089 =
        // 9801.
        const long average = difference / (press.drawnAt.width() * press.drawnAt.height());
        EXPECT_GT(average, 8) << press.file << " looks the same as the body";
    }
}

TEST_F(SampleFolder, IniFilesHoldEveryKeyTheProgramReads)
{
    // Returned for a key that is missing, so that a missing key fails the comparison instead of
    // passing as a plausible number such as 0. No table value may equal it.
    constexpr int kAbsent = -12345;
    for (const IniKey& key : LayoutKeys())
        EXPECT_EQ(GetPrivateProfileIntA(key.section, key.key, kAbsent, File(std::string("ini/") + IniFileName(key.file))),
                  key.sampleValue)
            << key.section << " " << key.key;
    const std::string common = File("ini/common.ini");
    for (const FontStyle& font : FontStyles()) {
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Style", kAbsent, common), font.sampleStyle) << font.section;
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Size", kAbsent, common), font.sampleSize) << font.section;
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Color", kAbsent, common), font.sampleColour) << font.section;
    }
    const std::string cfg = File("cfg/cfg.ini");
    // The comparison is exact: both folder values must end in one backslash, and a forward slash
    // would fail.
    EXPECT_EQ(GetPrivateProfileStringA("icon", "path", "", cfg), "icons\\");
    EXPECT_EQ(GetPrivateProfileStringA("ini", "path", "", cfg), "ini\\");
    EXPECT_EQ(GetPrivateProfileStringA("bg_pic", "path", "", cfg), "cfg\\e2.jpg");
}

TEST(SampleFolderInPlace, AnExistingFolderKeepsWhatElseItHolds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("icons"));
    QFile notes(root.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("mine");
    notes.close();
    // At 3 by 3 the stale pictures differ from the standard 49 by 49, so the size alone tells
    // whether a file was kept or replaced.
    QImage stale(3, 3, QImage::Format_ARGB32);
    stale.fill(Qt::red);
    ASSERT_TRUE(stale.save(root.filePath("icons/my_own.png")));
    // This name belongs to the theme and must be overwritten, whereas my_own.png does not and must
    // survive.
    ASSERT_TRUE(stale.save(root.filePath("icons/fm_std.png")));

    ASSERT_EQ(WriteSampleFolder(dir.path()), QString());
    EXPECT_TRUE(QFile::exists(root.filePath("notes.txt")));
    EXPECT_EQ(QImage(root.filePath("icons/my_own.png")).size(), QSize(3, 3));
    EXPECT_EQ(QImage(root.filePath("icons/fm_std.png")).size(), QSize(49, 49));
}

} // namespace

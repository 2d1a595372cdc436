/*
 * Checks the folder WriteTemplateTheme makes: every picture at its table size, the ini files at
 * their default values, and a pictures.txt that describes each picture. Every TemplateTheme test
 * writes a fresh folder in SetUp, so the tests share nothing, at the price of one full write each.
 * The Placeholder test needs no folder and calls PaintPlaceholder directly.
 */
#include "IniTable.h"
#include "Image.h"
#include "PictureTable.h"
#include "Profile.h"
#include "TemplateStyle.h"
#include "ThemeKit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace {

struct TemplateTheme : ::testing::Test {
    // Created with the fixture object and deleted from disk with it, once for each test.
    QTemporaryDir dir;
    std::string File(const std::string& relative) const { return dir.filePath(QString::fromStdString(relative)).toStdString(); }

    // googletest skips the test body when an ASSERT fails here, so the tests can rely on a
    // completely written folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(WriteTemplateTheme(dir.path()), QString());
    }
};

TEST_F(TemplateTheme, EveryPictureIsThereAtItsStandardSize)
{
    for (const PictureId& entry : ExpandedThemePictures()) {
        Image image;
        // In the test body itself a failed ASSERT ends the whole test, so only the first picture
        // that does not load is named.
        ASSERT_TRUE(image.Load(File("icons/" + entry.id + ".png"))) << entry.id;
        EXPECT_EQ(image.GetWidth(), std::uint32_t(entry.picture->width)) << entry.id;
        EXPECT_EQ(image.GetHeight(), std::uint32_t(entry.picture->height)) << entry.id;
    }
}

// Orvanta started in the folder shows the phone: its own pictures and the fallback set are there.
TEST_F(TemplateTheme, IsAWorkingFolderAsItStands)
{
    for (const ProgramPicture& picture : ProgramPictures()) {
        std::string file = picture.file;
        std::replace(file.begin(), file.end(), '\\', '/');
        Image image;
        ASSERT_TRUE(image.Load(File(file))) << file;
        EXPECT_EQ(image.GetWidth(), std::uint32_t(picture.width)) << file;
        EXPECT_EQ(image.GetHeight(), std::uint32_t(picture.height)) << file;
    }
    for (const PictureId& entry : ExpandedThemePictures()) {
        Image image;
        // EXPECT lets the loop go on and name every fallback picture that does not load; sizes are
        // not compared here.
        EXPECT_TRUE(image.Load(File("default_icons/" + entry.id + ".png"))) << entry.id;
    }
}

TEST_F(TemplateTheme, IniFilesHoldEveryKeyAtItsDefault)
{
    // Must differ from 0, because Style and Color are expected to be 0 below and a missing key
    // would otherwise pass.
    constexpr int kAbsent = -12345;
    for (const IniKey& key : LayoutKeys())
        EXPECT_EQ(GetPrivateProfileIntA(key.section, key.key, kAbsent, File(std::string("ini/") + IniFileName(key.file))),
                  key.defaultValue)
            << key.section << " " << key.key;
    const std::string common = File("ini/common.ini");
    for (const FontStyle& font : FontStyles()) {
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Style", kAbsent, common), 0) << font.section;
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Size", kAbsent, common), font.defaultSize) << font.section;
        EXPECT_EQ(GetPrivateProfileIntA(font.section, "Color", kAbsent, common), 0) << font.section;
    }
}

TEST_F(TemplateTheme, TheListNamesEveryIdWithItsSizeAndScreens)
{
    QFile list(QString::fromStdString(File("pictures.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    std::istringstream lines(list.readAll().toStdString());
    std::set<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string id, size;
        words >> id >> size;
        // Lines whose first word is not a known picture id, such as headings, are passed over.
        if (const ThemePicture* picture = FindThemePicture(id)) {
            // A picture 49 wide and 49 high must be listed as 49x49, as the second word of its
            // line.
            EXPECT_EQ(size, std::to_string(picture->width) + "x" + std::to_string(picture->height)) << id;
            // The usage is searched for in the whole line, not read as one word, so it may contain
            // spaces.
            EXPECT_NE(line.find(UsageText(picture->usage)), std::string::npos) << line;
            listed.insert(id);
        }
    }
    // The loop above judges only the lines that are present; this one finds the ids that have no
    // line at all.
    for (const PictureId& entry : ExpandedThemePictures())
        EXPECT_TRUE(listed.count(entry.id)) << entry.id << " is not in the list";
}

// A placeholder shows its label: text darker than its pattern, different for each id.
TEST(Placeholder, ShowsItsOwnIdAndSize)
{
    // Counts pixels with a grey value below 110, leaving out the first and last column; at a width
    // of 240 it looks at x from 1 to 238.
    auto darkPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 1; x < image.width() - 1; ++x)
                count += qGray(image.pixel(x, y)) < 110;
        return count;
    };
    // Both placeholders have the same size, so a difference between the two images has to come
    // from their ids.
    const QImage header = PaintPlaceholder("header_bg_std", 240, 37);
    const QImage title = PaintPlaceholder("popup_header_bg_std", 240, 37);
    EXPECT_EQ(header.size(), QSize(240, 37));
    EXPECT_GT(darkPixels(header), 100);
    EXPECT_NE(header, title);
    // Too small for any text: the pattern alone, still at its size.
    const QImage corner = PaintPlaceholder("setting_topleft_h", 4, 4);
    EXPECT_EQ(corner.size(), QSize(4, 4));
}

} // namespace

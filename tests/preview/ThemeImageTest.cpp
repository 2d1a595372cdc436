/*
 * Checks how an image id is turned into a file. LoadThemeImage tries .png, .gif and .bmp in the
 * image folder and then the same three in default_icons, takes the first that exists and leaves
 * the image empty if there is none. The tests create pictures with forward slashes and compare
 * Source, which reports the name with backslashes as it was looked up.
 */
#include "LumvexView.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ThemeImage : ::testing::Test {
    ScopedWorkDir dir;
    RecordingHost host;
};

// The two lists run in parallel, file on disk and name reported, so they have to keep the same
// order. The view is built before the pictures exist and sees each removal, so lookups go to the
// disk every time.
TEST_F(ThemeImage, CandidatesAreTriedInOrder)
{
    const std::vector<std::string> candidates = {
        "icons/fm_std.png",         "icons/fm_std.gif",         "icons/fm_std.bmp",
        "default_icons/fm_std.png", "default_icons/fm_std.gif", "default_icons/fm_std.bmp",
    };
    const std::vector<std::string> names = {
        "icons\\fm_std.png",         "icons\\fm_std.gif",         "icons\\fm_std.bmp",
        "default_icons\\fm_std.png", "default_icons\\fm_std.gif", "default_icons\\fm_std.bmp",
    };
    CLumvexView view(host);
    // Remove candidates from the front: each time the next one must win.
    for (const std::string& file : candidates)
        WritePicture(file, 2, 2, Qt::red);
    for (std::size_t winner = 0; winner < candidates.size(); ++winner) {
        Image image;
        view.LoadThemeImage(image, "fm_std");
        EXPECT_EQ(image.Source(), names[winner]);
        // Removing the winner leaves the next candidate as the first one present, and after the
        // last round nothing is left to find.
        std::remove(candidates[winner].c_str());
    }
    Image image;
    view.LoadThemeImage(image, "fm_std");
    EXPECT_TRUE(image.IsEmpty());
}

// The file is fifth in the order. The four misses before it are not reported, so the observer is
// called once, with the file that was found.
TEST_F(ThemeImage, OnlyTheFallbackGifPresent)
{
    WritePicture("default_icons/fm_std.gif", 3, 4, Qt::red);  // PNG content under a .gif name
    CLumvexView view(host);
    std::vector<std::pair<std::string, std::string>> lookups;
    view.SetLookupObserver([&](const std::string& id, const std::string& file) { lookups.emplace_back(id, file); });
    Image image;
    view.LoadThemeImage(image, "fm_std");
    EXPECT_EQ(image.Source(), "default_icons\\fm_std.gif");
    // The right width shows that the picture was decoded by its content and not by its extension.
    EXPECT_EQ(image.GetWidth(), 3u);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(lookups[0], (std::pair<std::string, std::string>{"fm_std", "default_icons\\fm_std.gif"}));
}

// Folder comes before extension: the last choice in the image folder beats the first in the
// fallback.
TEST_F(ThemeImage, TheImageFolderWinsOverTheFallback)
{
    WritePicture("icons/x.bmp", 2, 2, Qt::red, "BMP");
    WritePicture("default_icons/x.png", 2, 2, Qt::red);
    CLumvexView view(host);
    Image image;
    view.LoadThemeImage(image, "x");
    EXPECT_EQ(image.Source(), "icons\\x.bmp");
}

// Later candidates are made by replacing text throughout the first name. The id "a.png" gives
// "icons\a.png.png", and changing every ".png" turns that into "icons\a.gif.gif".
TEST_F(ThemeImage, IdsContainingExtensionsOrTheFolderAreEditedToo)
{
    WritePicture("icons/a.gif.gif", 2, 2, Qt::red);
    CLumvexView view(host);
    Image image;
    view.LoadThemeImage(image, "a.png");
    EXPECT_EQ(image.Source(), "icons\\a.gif.gif");

    // "icons\" inside the id is replaced along with the folder.
    WritePicture("default_icons/sub/default_icons/b.png", 2, 2, Qt::red);
    view.LoadThemeImage(image, "sub\\icons\\b");
    EXPECT_EQ(image.Source(), "default_icons\\sub\\default_icons\\b.png");
}

// The same image object is used twice, so a failed lookup has to drop the earlier picture instead
// of leaving it to be drawn.
TEST_F(ThemeImage, AMissingLookupEmptiesTheImage)
{
    WritePicture("icons/softkey_lft_bg_std.png", 120, 36, Qt::blue);
    CLumvexView view(host);
    Image image;
    view.LoadThemeImage(image, "softkey_lft_bg_std");
    ASSERT_EQ(image.GetWidth(), 120u);
    view.LoadThemeImage(image, "no_such_picture");
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetHeight(), 0u);
    RecordingSurface surface(host.log, 0);
    image.Draw(surface, Rect{0, 0, 10, 10});
    // The log was not cleared in this test, so constructing the view must not have drawn anything
    // either.
    EXPECT_TRUE(host.log.ops.empty());
}

// The file is found despite its different case, but Source keeps the spelling of the request.
TEST_F(ThemeImage, LetterCaseOfThemeFilesDoesNotMatter)
{
    WritePicture("icons/Settings_STD.PNG", 49, 49, Qt::blue);
    CLumvexView view(host);
    Image image;
    view.LoadThemeImage(image, "settings_std");
    EXPECT_EQ(image.GetWidth(), 49u);
    EXPECT_EQ(image.Source(), "icons\\settings_std.png");
}

TEST_F(ThemeImage, AnEmptyImageFolderStillFallsBack)
{
    WriteFile("cfg/cfg.ini", "[icon]\npath=\n");
    WritePicture("default_icons/y.gif", 2, 2, Qt::red);
    CLumvexView view(host);
    // Makes sure the default folder was not used instead, which would leave the case untested.
    ASSERT_EQ(view.m_strIconPath, "");
    Image image;
    view.LoadThemeImage(image, "y");
    EXPECT_EQ(image.Source(), "default_icons\\y.gif");
}

// The folder and the id are joined as they are, "theme" + "fm_std.png", so a stored folder has to
// bring its own separator.
TEST_F(ThemeImage, AnImageFolderWithoutTrailingSeparatorIsConcatenated)
{
    WriteFile("cfg/cfg.ini", "[icon]\npath=theme\n");
    WritePicture("themefm_std.png", 2, 2, Qt::red);
    CLumvexView view(host);
    Image image;
    view.LoadThemeImage(image, "fm_std");
    EXPECT_EQ(image.Source(), "themefm_std.png");
}

} // namespace

#include "Paths.h"
#include "TestSupport.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(Paths, BackslashesAndLetterCaseResolve)
{
    ScopedWorkDir dir;
    WriteFile("Icons/Settings_STD.PNG", "x");
    // The names as on disk, also where the file system would find another letter case.
    EXPECT_EQ(SpellingOnDisk("icons\\settings_std.png"), "Icons/Settings_STD.PNG");
    EXPECT_EQ(SpellingOnDisk("Icons/Settings_STD.PNG"), "Icons/Settings_STD.PNG");
    EXPECT_TRUE(IsRegularFile("ICONS\\SETTINGS_STD.png"));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(ResolvePath("icons\\settings_std.png"))).isFile());
    // Absent names stay as given after the part that matched.
    EXPECT_EQ(SpellingOnDisk("icons\\missing\\a.png"), "Icons/missing/a.png");
    EXPECT_FALSE(IsRegularFile("icons\\"));
    const std::string absolute = dir.Path() + "/ICONS/settings_std.png";
    EXPECT_EQ(SpellingOnDisk(absolute), dir.Path() + "/Icons/Settings_STD.PNG");
    if (!kFileNamesIgnoreCase) {
        EXPECT_EQ(ResolvePath("icons\\settings_std.png"), "Icons/Settings_STD.PNG");
    }
}

TEST(Paths, ReplaceAllReplacesEveryOccurrence)
{
    std::string text = "icons\\a.png.png";
    ReplaceAll(text, ".png", ".gif");
    EXPECT_EQ(text, "icons\\a.gif.gif");
    ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "icons\\a.gif.gif");
    std::string growing = "aa";
    ReplaceAll(growing, "a", "aa");
    EXPECT_EQ(growing, "aaaa");
}

} // namespace

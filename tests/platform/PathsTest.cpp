/*
 * Pins down how paths with backslashes and differing letter case are matched to the names on disk,
 * and how ReplaceAll treats awkward patterns. Each part of a path is matched in turn, and whatever
 * has no match is kept as it was asked for, with forward slashes.
 */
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
    // Only the part below the work folder is misspelt, so the folder's own path must come back
    // unchanged.
    const std::string absolute = dir.Path() + "/ICONS/settings_std.png";
    EXPECT_EQ(SpellingOnDisk(absolute), dir.Path() + "/Icons/Settings_STD.PNG");
    // Where the file system ignores case, ResolvePath need not return the spelling on disk, so it
    // is compared only elsewhere.
    if (!kFileNamesIgnoreCase) {
        EXPECT_EQ(ResolvePath("icons\\settings_std.png"), "Icons/Settings_STD.PNG");
    }
}

TEST(Paths, OfSeveralLetterCaseVariantsTheFirstInNameOrderIsTaken)
{
#ifdef _WIN32
    GTEST_SKIP() << "the file system itself ignores letter case";
#endif
    ScopedWorkDir dir;
    // ICON.png comes before Icon.PNG because upper-case C has a smaller byte value than lower-case
    // c.
    for (const char* name : {"b/Icon.PNG", "b/ICON.png", "b/icon_other.png", "b/\xc3\x84.png"})
        WriteFile(name, "x");
    struct Case {
        const char* asked;
        const char* resolved;
    };
    const Case cases[] = {
        {"b\\icon.png", "b/ICON.png"},
        {"B\\ICON.PNG", "b/ICON.png"},
        {"b\\ICON_OTHER.PNG", "b/icon_other.png"},
        // Only ASCII letters fold: an umlaut must match exactly.
        {"b\\" "\xc3\xa4.png", "b/\xc3\xa4.png"},
        {"b\\" "\xc3\x84.PNG", "b/\xc3\x84.png"},
        {"b\\icon", "b/icon"},
    };
    // The last case lacks an extension: files that merely begin with icon do not match, so the
    // name stays as asked.
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(c.asked), c.resolved) << c.asked;
}

TEST(Paths, ReplaceAllReplacesEveryOccurrence)
{
    std::string text = "icons\\a.png.png";
    ReplaceAll(text, ".png", ".gif");
    EXPECT_EQ(text, "icons\\a.gif.gif");
    // An empty pattern must change nothing.
    ReplaceAll(text, "", "x");
    EXPECT_EQ(text, "icons\\a.gif.gif");
    std::string growing = "aa";
    // The replacement contains the pattern, so the search has to go on behind the inserted text:
    // two letters become four, and the call ends.
    ReplaceAll(growing, "a", "aa");
    EXPECT_EQ(growing, "aaaa");
}

} // namespace

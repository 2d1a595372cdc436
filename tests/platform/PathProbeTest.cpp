/*
 * Covers three lookups: whether a path is found only by ignoring letter case, which files a folder
 * holds, and how an INI text breaks down into numbered section and key lines. The path tests
 * create their files in a scoped work folder.
 */
#include "IniText.h"
#include "PathProbe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PathProbe, TellsWhenOnlyTheLetterCaseFallbackFindsAFile)
{
    ScopedWorkDir dir;
    WriteFile("icons/exact.png", "x");
    WriteFile("Icons2/Upper.PNG", "x");
    struct Case {
        const char* path;
        bool byLetterCase;
    };
    // A path that finds no file at all, be it absent, a folder or empty, counts as false, just
    // like an exact match.
    const Case kCases[] = {
        {"icons\\exact.png", false},   // named exactly, separators aside
        {"icons/exact.png", false},
        {"icons\\EXACT.png", true},
        {"icons2\\upper.png", true},  // the folder's case differs too
        {"icons\\absent.png", false},
        {"icons\\", false},
        {"", false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(FoundByLetterCase(c.path), c.byLetterCase) << c.path;
}

TEST(PathProbe, ListsTheFilesOfAFolderInNameOrder)
{
    ScopedWorkDir dir;
    WriteFile("Icons/b.png", "x");
    WriteFile("Icons/a.gif", "x");
    WriteFile("Icons/sub/c.png", "x");
    // The files were written in the opposite order, so the sorting has to come from the listing.
    // The file in the subfolder is left out.
    EXPECT_EQ(FileNamesIn("icons\\"), (std::vector<std::string>{"a.gif", "b.png"}));
    EXPECT_TRUE(FileNamesIn("absent\\").empty());
}

TEST(IniOutline, GivesEverySectionAndKeyLineAsTheProfileReadsIt)
{
    const IniText text("; comment\n[ Top ]\n key = \"v\" \nnot a key\n\n[Next]\nk=1\n");
    const std::vector<IniLine> outline = text.Outline();
    // Stops here on a wrong count, since the loop below indexes kExpected by the outline's size.
    ASSERT_EQ(outline.size(), 4u);
    const IniLine kExpected[] = {{2, "Top", "", ""}, {3, "Top", "key", "v"}, {6, "Next", "", ""}, {7, "Next", "k", "1"}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].number, kExpected[i].number);
        EXPECT_EQ(outline[i].section, kExpected[i].section);
        EXPECT_EQ(outline[i].key, kExpected[i].key);
        EXPECT_EQ(outline[i].value, kExpected[i].value);
    }
    EXPECT_FALSE(text.IsGbk());
}

} // namespace

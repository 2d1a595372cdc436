/*
 * Runs the ini checker on small files and compares its report with hand-written expectations.
 * Findings, which are about lines the file has, and missing keys, which are about lines it lacks,
 * are separate lists and are tested separately; a last test covers the encoding name and a file
 * that does not exist. CheckIniFile reads by path, so each case writes its file first. The IniFile
 * argument, not the file's name, decides which sections and keys are known: the table of cases
 * uses theme.ini for both kinds.
 */
#include "IniCheck.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    int line;
    IniFindingKind kind;
    const char* section;
    const char* key;
    // The suggested spelling, or for SectionOfOtherFile the name of the ini file the section
    // belongs to; empty when there is nothing to suggest.
    const char* nearest;
    bool bProblem;
    // The number the program gets from a malformed value: 5px gives 5, five gives 0. Compared only
    // for NotAnInteger, so the 0 in the other rows means nothing.
    int readsAs;
};

struct IniCase {
    const char* name;
    IniFile file;
    const char* text;
    std::vector<Expected> findings;
};

TEST(IniCheck, ReportsTyposStrayKeysAndValuesThatAreNoIntegers)
{
    using enum IniFindingKind;
    const IniCase kCases[] = {
        {"every key known, any letter case and spacing", IniFile::Common,
         "[ZHeader_1]\nPadding_Top=5\n  padding_bottom = 0x10 \n[font_softkeystd]\nColor=0xFF00FF\nSize=-3\n", {}},
        {"a section typo", IniFile::Common, "; theme\n[ZHeadr_1]\nPadding_Top=5\n",
         {{2, UnknownSection, "ZHeadr_1", "", "ZHeader_1", true, 0}}},
        {"a key typo in a known section", IniFile::MainMenu, "[ZIconView_1]\nPaddng_Left=3\n",
         {{2, UnknownKey, "ZIconView_1", "Paddng_Left", "Padding_Left", true, 0}}},
        {"keys and sections the program never reads are noted, not counted", IniFile::Common,
         "[ZListItem_7]\nHeight=30\n[ZHeader_1]\nBackgroundMode=2\n",
         {{1, UnknownSection, "ZListItem_7", "", "", false, 0}, {4, UnknownKey, "ZHeader_1", "BackgroundMode", "", false, 0}}},
        {"a section that belongs in the other file", IniFile::Common, "[ZImageContainer_1]\nBg_Size_Std=49\n",
         {{1, SectionOfOtherFile, "ZImageContainer_1", "", "mainmenu.ini", true, 0}}},
        {"values the program reads only in part", IniFile::Common,
         "[ZSoftKey_Left]\nPadding_Top=5px\nPadding_Bottom=five\n[Font_AiaStd]\nSize=\n",
         {{2, NotAnInteger, "ZSoftKey_Left", "Padding_Top", "", true, 5},
          {3, NotAnInteger, "ZSoftKey_Left", "Padding_Bottom", "", true, 0}}},
    };
    for (const IniCase& c : kCases) {
        ScopedWorkDir dir;
        WriteFile("theme.ini", c.text);
        const IniFileReport report = CheckIniFile(c.file, "theme.ini");
        ASSERT_TRUE(report.bFound) << c.name;
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(report.findings.size(), c.findings.size()) << c.name;
        for (std::size_t i = 0; i < c.findings.size(); ++i) {
            const IniFinding& got = report.findings[i];
            const Expected& want = c.findings[i];
            EXPECT_EQ(got.line, want.line) << c.name;
            EXPECT_EQ(got.kind, want.kind) << c.name;
            EXPECT_EQ(got.section, want.section) << c.name;
            EXPECT_EQ(got.key, want.key) << c.name;
            EXPECT_EQ(got.nearest, want.nearest) << c.name;
            EXPECT_EQ(got.bProblem, want.bProblem) << c.name;
            if (want.kind == NotAnInteger) {
                EXPECT_EQ(got.readsAs, want.readsAs) << c.name;
            }
        }
    }
}

TEST(IniCheck, KeysTheFileLacksAreNotedWithTheProgramsDefault)
{
    ScopedWorkDir dir;
    // Size deleted from one font section, misspelt in another; a layout key in another letter case.
    WriteFile("common.ini", IniText(IniFile::Common, IniValues::Defaults));
    std::string text = ReadFile("common.ini");
    const std::size_t griditem = text.find("[Font_GriditemStd]");
    const std::size_t size = text.find("Size=", griditem);
    // The count runs through the newline, so the line goes as a whole and no empty one stays
    // behind.
    text.erase(size, text.find('\n', size) + 1 - size);
    // Size occurs in several font sections; starting the search at the section's header picks the
    // right one.
    const std::size_t aia = text.find("Size=", text.find("[Font_AiaStd]"));
    text.replace(aia, 4, "Szie");
    const std::size_t header = text.find("Padding_Top=", text.find("[ZHeader_1]"));
    text.replace(header, 11, "PADDING_TOP");
    WriteFile("common.ini", text);

    const IniFileReport report = CheckIniFile(IniFile::Common, "common.ini");
    // The misspelt key shows up twice, as a missing Size and as the finding Szie, while the
    // deleted one is only missing. PADDING_TOP is in neither list, since letter case makes no
    // difference.
    ASSERT_EQ(report.missingKeys.size(), 2u);
    EXPECT_EQ(report.missingKeys[0].section, "Font_AiaStd");
    EXPECT_EQ(report.missingKeys[0].key, "Size");
    EXPECT_EQ(report.missingKeys[0].defaultValue, 16);
    EXPECT_EQ(report.missingKeys[1].section, "Font_GriditemStd");
    EXPECT_EQ(report.missingKeys[1].key, "Size");
    EXPECT_EQ(report.missingKeys[1].defaultValue, 14);
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].key, "Szie");
    EXPECT_EQ(report.findings[0].nearest, "Size");
    EXPECT_TRUE(report.findings[0].bProblem);

    // A file without a section lacks each of its keys, with its own default.
    WriteFile("mainmenu.ini", "[ZIconView_1]\nPadding_Left=2\nPadding_Top=4\n");
    const IniFileReport menu = CheckIniFile(IniFile::MainMenu, "mainmenu.ini");
    ASSERT_EQ(menu.missingKeys.size(), 2u);
    EXPECT_EQ(menu.missingKeys[0].key, "Bg_Size_Std");
    EXPECT_EQ(menu.missingKeys[0].defaultValue, 49);
    EXPECT_EQ(menu.missingKeys[1].key, "Spacing_V1");
    EXPECT_EQ(menu.missingKeys[1].defaultValue, 1);
}

TEST(IniCheck, NamesTheEncodingItFindsAndAMissingFile)
{
    struct Case {
        std::string bytes;
        const char* encoding;
    };
    const Case kCases[] = {
        {"[ZHeader_1]\r\nPadding_Top=5\r\n", "ASCII"},
        {"\xEF\xBB\xBF[ZHeader_1]\nPadding_Top=5\n", "UTF-8 with BOM"},
        {"; \xE4\xB8\xBB\xE9\xA2\x98\n[ZHeader_1]\n", "UTF-8"},
        {"; \xD6\xF7\xCC\xE2\n[ZHeader_1]\n", "GBK"},
    };
    for (const Case& c : kCases) {
        ScopedWorkDir dir;
        WriteFile("common.ini", c.bytes);
        const IniFileReport report = CheckIniFile(IniFile::Common, "common.ini");
        EXPECT_EQ(report.encoding, c.encoding) << c.bytes;
        // The byte order mark stands right before the first bracket, and the section must still be
        // recognised.
        EXPECT_TRUE(report.findings.empty()) << c.bytes;
    }
    ScopedWorkDir dir;
    const IniFileReport missing = CheckIniFile(IniFile::MainMenu, "ini\\mainmenu.ini");
    EXPECT_FALSE(missing.bFound);
    // The report carries the file's name without its folder, even when there was nothing to read.
    EXPECT_EQ(missing.name, "mainmenu.ini");
}

} // namespace

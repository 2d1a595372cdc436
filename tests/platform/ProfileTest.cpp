/*
 * Checks reading and writing of INI files through the GetPrivateProfile and WritePrivateProfile
 * functions. Each test writes exact bytes into a ScopedWorkDir, calls the functions by relative
 * path, and compares either the value returned or the whole file afterwards. The read tests settle
 * how names match, which duplicate wins and when the default applies. The write tests compare
 * complete file contents, because a write must leave the other lines, their line ends and their
 * encoding as they were.
 */
#include "IniText.h"
#include "Profile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TEST(ProfileRead, NamesMatchRegardlessOfCaseAndSpacing)
{
    ScopedWorkDir dir;
    // The leading bytes are a UTF-8 byte order mark, which must not hide the first section. The
    // second [zheader_1] is passed over, so neither its 99 nor its Empty key is found. The last
    // line has no line end and still counts.
    WriteFile("t.ini", "\xEF\xBB\xBF[ ZHeader_1 ]\r\n  padding_top =  7 \r\nQuoted = \"a b\" \r\nSingle='x'\r\n"
                       "Mismatch=\"y'\r\n; Comment=9\r\n[zheader_1]\r\nPadding_Top=99\r\nEmpty=\r\n[Last]\r\nk=tail");
    EXPECT_EQ(GetPrivateProfileIntA("ZHEADER_1", "Padding_Top", 5, "t.ini"), 7);
    EXPECT_EQ(GetPrivateProfileStringA("zheader_1", "QUOTED", "", "t.ini"), "a b");
    EXPECT_EQ(GetPrivateProfileStringA("ZHeader_1", "Single", "", "t.ini"), "x");
    // Quotes are taken off only as a matching pair; here the value comes back with both of its
    // different marks.
    EXPECT_EQ(GetPrivateProfileStringA("ZHeader_1", "Mismatch", "", "t.ini"), "\"y'");
    EXPECT_EQ(GetPrivateProfileStringA("ZHeader_1", "Comment", "none", "t.ini"), "none");
    // Empty value: the string read gives it, the integer read falls back.
    EXPECT_EQ(GetPrivateProfileStringA("zheader_1", "Empty", "dflt", "t.ini"), "dflt");
    EXPECT_EQ(GetPrivateProfileStringA("Last", "k", "", "t.ini"), "tail");
    EXPECT_EQ(GetPrivateProfileIntA("Missing", "k", -3, "t.ini"), -3);
    EXPECT_EQ(GetPrivateProfileIntA("Last", "k", 4, "missing.ini"), 4);
}

TEST(ProfileRead, EveryReadIsCountedWritesAreNot)
{
    ScopedWorkDir dir;
    WriteFile("a.ini", "[S]\nK=1\n");
    // Only the difference is compared, since reads made by earlier tests may already be in the
    // count. The read of a missing file counts as well, which makes three.
    const std::uint64_t before = ProfileReadCount();
    GetPrivateProfileIntA("S", "K", 0, "a.ini");
    GetPrivateProfileStringA("S", "K", "", "a.ini");
    GetPrivateProfileIntA("S", "K", 0, "missing.ini");
    WritePrivateProfileStringA("S", "K", "2", "a.ini");
    EXPECT_EQ(ProfileReadCount() - before, 3u);
}

TEST(ProfileRead, DuplicateSectionsAndKeysTheFirstWins)
{
    ScopedWorkDir dir;
    WriteFile("t.ini", "[A]\nk=1\nk=2\n[B]\nk=3\n[a]\nk=4\nonly=5\n");
    // The search stays in the first section that matches, even when the key is not in it: `only`
    // exists further down but gives the default.
    EXPECT_EQ(GetPrivateProfileIntA("A", "k", 0, "t.ini"), 1);
    EXPECT_EQ(GetPrivateProfileIntA("b", "K", 0, "t.ini"), 3);
    // The second [a] is never consulted.
    EXPECT_EQ(GetPrivateProfileIntA("A", "only", 0, "t.ini"), 0);
}

TEST(ProfileRead, IntegerForms)
{
    struct Case {
        const char* value;
        int expected;
    };
    // Digits are read up to the first character that does not fit, and text without any gives 0.
    // Large values keep their low 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 0xFF123456
    // comes out as -15584170.
    const Case cases[] = {
        {"42", 42},    {"  -12", -12}, {"+8", 8},      {"12abc", 12},    {"abc", 0},
        {"0x1F", 31},  {"0XfF", 255},  {"0x", 0},      {"-0x10", -16},   {"\"15\"", 15},
        {"- 5", 0},    {"4294967297", 1}, {"0xFF123456", int(0xFF123456u)},
    };
    ScopedWorkDir dir;
    std::string text = "[n]\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    WriteFile("n.ini", text);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].value);
        // The default of -99 appears in no expectation, so a key that was not found cannot pass
        // for a value read as 0.
        EXPECT_EQ(GetPrivateProfileIntA("n", "k" + std::to_string(i), -99, "n.ini"), cases[i].expected);
    }
}

TEST(ProfileRead, EmptyIntegerValueGivesTheDefault)
{
    ScopedWorkDir dir;
    // A value of nothing but quotes or spaces counts as empty and gives the default, unlike "abc"
    // in the table above, which gives 0.
    WriteFile("t.ini", "[s]\nempty=\nquotes=\"\"\nspace=   \n");
    EXPECT_EQ(GetPrivateProfileIntA("s", "empty", 9, "t.ini"), 9);
    EXPECT_EQ(GetPrivateProfileIntA("s", "quotes", 9, "t.ini"), 9);
    EXPECT_EQ(GetPrivateProfileIntA("s", "space", 9, "t.ini"), 9);
}

TEST(ProfileRead, GbkTextIsDecoded)
{
    ScopedWorkDir dir;
    // The section name's GBK trail byte is ']' in ASCII.
    WriteFile("t.ini", "[\x81\x5D]\r\nname=\xD6\xD0\xCE\xC4\r\n");
    // The section is found only if 0x81 0x5D is taken as one character; ending the name at the
    // first ']' byte would cut it in half.
    EXPECT_EQ(GetPrivateProfileStringA("乚", "name", "", "t.ini"), "中文");
}

TEST(ProfileRead, HostileFilesGiveDefaults)
{
    ScopedWorkDir dir;
    // The value is 1048576 digits long. It must be returned whole, and the key on the next line
    // must still be found.
    std::string longLine = "[s]\nk=" + std::string(1 << 20, '7') + "\nafter=3\n";
    WriteFile("long.ini", longLine);
    EXPECT_EQ(GetPrivateProfileIntA("s", "after", 0, "long.ini"), 3);
    EXPECT_EQ(GetPrivateProfileStringA("s", "k", "", "long.ini").size(), std::size_t(1 << 20));

    // The lengths are given because the text contains zero bytes. A zero byte ends the value but
    // not the file: j on the next line is still read, and "junk" behind the path is dropped.
    WriteFile("zero-bytes.ini", std::string("[s]\nk=1\0\0\nj=2\n", 15));
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 0, "zero-bytes.ini"), 1);
    EXPECT_EQ(GetPrivateProfileIntA("s", "j", 0, "zero-bytes.ini"), 2);
    WriteFile("nulpath.ini", std::string("[icon]\npath=icons\\\0junk\n", 24));
    EXPECT_EQ(GetPrivateProfileStringA("icon", "path", "", "nulpath.ini"), "icons\\");

    std::string garbage;
    // 7919 is odd, so the low byte runs through all 256 values, 16 times over.
    for (int i = 0; i < 4096; ++i)
        garbage += char((i * 7919) & 0xFF);
    WriteFile("garbage.ini", garbage);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 11, "garbage.ini"), 11);

    // A folder under the file's name exists but cannot be read as a file, and has to act like a
    // missing one.
    QDir().mkpath("folder.ini");
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", 12, "folder.ini"), 12);
}

TEST(ProfileWrite, ReplacesTheFirstKeyAndKeepsEveryOtherLine)
{
    ScopedWorkDir dir;
    const std::string before = "; header\r\n[Icon]\r\n  PATH = old \r\npath=second\r\n\r\n[other]\r\nx = 1\r\n";
    WriteFile("cfg/t.ini", before);
    ASSERT_TRUE(WritePrivateProfileStringA("icon", "path", "new\\", "cfg\\t.ini"));
    // The replaced line is written anew with the caller's spelling and without the old spacing,
    // while the second path stays. The backslash in the name given to the write leads to the same
    // file as the slash used here.
    EXPECT_EQ(ReadFile("cfg/t.ini"), "; header\r\n[Icon]\r\npath=new\\\r\npath=second\r\n\r\n[other]\r\nx = 1\r\n");
}

TEST(ProfileWrite, AppendsMissingKeysAndSections)
{
    ScopedWorkDir dir;
    WriteFile("t.ini", "[a]\nk=1\n\n[b]\nj=2");
    ASSERT_TRUE(WritePrivateProfileStringA("a", "n", "3", "t.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("c", "m", "4", "t.ini"));
    // The new key goes behind the last key of its section, before the blank line that separates it
    // from the next. "j=2" had no line end and gets one before [c] is added, or the two would run
    // together.
    EXPECT_EQ(ReadFile("t.ini"), "[a]\nk=1\nn=3\n\n[b]\nj=2\n[c]\nm=4\n");

    // A new file ends its lines as the handset's own files do, whatever the platform.
    ASSERT_TRUE(WritePrivateProfileStringA("icon", "path", "icons\\", "new.ini"));
    EXPECT_EQ(ReadFile("new.ini"), "[icon]\r\npath=icons\\\r\n");
    // With no line end in the file to copy, the write uses the same CR LF as for a new file.
    WriteFile("one-line.ini", "[icon]");
    ASSERT_TRUE(WritePrivateProfileStringA("icon", "path", "x", "one-line.ini"));
    EXPECT_EQ(ReadFile("one-line.ini"), "[icon]\r\npath=x\r\n");
    EXPECT_EQ(GetPrivateProfileStringA("icon", "path", "", "new.ini"), "icons\\");
}

TEST(ProfileWrite, KeepsTheEncodingOfAGbkFile)
{
    ScopedWorkDir dir;
    WriteFile("t.ini", "[s]\r\nname=\xD6\xD0\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("s", "path", "文件", "t.ini"));
    // The value is passed in as UTF-8 and stored as GBK, two bytes a character, to match the name
    // already there. Mixing the two encodings would leave one of the values unreadable.
    EXPECT_EQ(ReadFile("t.ini"), "[s]\r\nname=\xD6\xD0\r\npath=\xCE\xC4\xBC\xFE\r\n");
    EXPECT_EQ(GetPrivateProfileStringA("s", "path", "", "t.ini"), "文件");
}

TEST(ProfileWrite, AWriteThatCannotBeDoneLeavesTheOldFile)
{
    ScopedWorkDir dir;
    // The missing folder is not created on the way to failing.
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "v", "nofolder\\t.ini"));
    EXPECT_FALSE(QFile::exists("nofolder"));

    WriteFile("t.ini", "[s]\nk=old\n");
    // A line feed inside a value would split it over two lines and leave "b" as a line of its own,
    // so the write is refused outright.
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "a\nb", "t.ini"));
    EXPECT_EQ(ReadFile("t.ini"), "[s]\nk=old\n");
}

TEST(ProfileWrite, AFolderThatCannotBeWrittenLeavesTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a folder's write permission taken away, which chmod cannot on Windows";
#else
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes in any folder";
    ScopedWorkDir dir;
    WriteFile("t.ini", "[s]\nk=old\n");
    // Only the folder loses its write permission; t.ini keeps its own, so the refusal depends on
    // the folder alone.
    chmod(".", 0500);
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "new", "t.ini"));
    // Given back before `dir` goes out of scope, as files in a folder without write permission
    // cannot be removed.
    chmod(".", 0700);
    EXPECT_EQ(ReadFile("t.ini"), "[s]\nk=old\n");
#endif
}

TEST(ProfileLineEnds, CrLfAndCrLfAloneAllEndLines)
{
    ScopedWorkDir dir;
    struct Case {
        const char* name;
        const char* eol;
    };
    for (const Case c : {Case{"lf", "\n"}, Case{"crlf", "\r\n"}, Case{"cr", "\r"}}) {
        SCOPED_TRACE(c.name);
        const std::string eol = c.eol;
        const std::string file = std::string(c.name) + ".ini";
        // The file opens with a comment, so a line end that was not recognised would turn all of
        // it into one comment and every read would give its default.
        WriteFile(file, "; theme" + eol + "[ZHeader_1]" + eol + "Padding_Top=9" + eol + "Title = \"a b\"" + eol + eol
                            + "[Font_AiaStd]" + eol + "Size=12");
        EXPECT_EQ(GetPrivateProfileIntA("ZHeader_1", "Padding_Top", 5, file), 9);
        EXPECT_EQ(GetPrivateProfileStringA("ZHeader_1", "Title", "", file), "a b");
        EXPECT_EQ(GetPrivateProfileIntA("Font_AiaStd", "Size", 22, file), 12);
        // The default of 5, not 9, shows that the search ended at the section's border.
        EXPECT_EQ(GetPrivateProfileIntA("Font_AiaStd", "Padding_Top", 5, file), 5);

        // A write keeps the file's own line end, for a replaced key, an added
        // key, an added section and the unterminated last line alike.
        ASSERT_TRUE(WritePrivateProfileStringA("ZHeader_1", "Padding_Top", "3", file));
        ASSERT_TRUE(WritePrivateProfileStringA("ZHeader_1", "Padding_Bottom", "4", file));
        ASSERT_TRUE(WritePrivateProfileStringA("Font_AiaStd", "Color", "255", file));
        ASSERT_TRUE(WritePrivateProfileStringA("New", "k", "v", file));
        // The new Padding_Bottom stands behind Title and before the blank line, and Color follows
        // Size=12, which has gained the line end it lacked.
        EXPECT_EQ(ReadFile(file), "; theme" + eol + "[ZHeader_1]" + eol + "Padding_Top=3" + eol + "Title = \"a b\"" + eol
                                      + "Padding_Bottom=4" + eol + eol + "[Font_AiaStd]" + eol + "Size=12" + eol
                                      + "Color=255" + eol + "[New]" + eol + "k=v" + eol);
        EXPECT_EQ(GetPrivateProfileIntA("ZHeader_1", "Padding_Bottom", 5, file), 4);
    }
}

TEST(ProfileLineEnds, MixedLineEndsAreEachKept)
{
    ScopedWorkDir dir;
    WriteFile("mixed.ini", "[a]\rx=1\r\ny=2\nz=3\r");
    EXPECT_EQ(GetPrivateProfileIntA("a", "x", 0, "mixed.ini"), 1);
    EXPECT_EQ(GetPrivateProfileIntA("a", "y", 0, "mixed.ini"), 2);
    EXPECT_EQ(GetPrivateProfileIntA("a", "z", 0, "mixed.ini"), 3);
    // The replaced y line keeps its own LF. The added w takes CR, the end of the [a] line,
    // although the line it replaced nothing of, y, ends differently.
    ASSERT_TRUE(WritePrivateProfileStringA("a", "y", "20", "mixed.ini"));
    ASSERT_TRUE(WritePrivateProfileStringA("a", "w", "4", "mixed.ini"));
    // New lines take the first line's end, the file's own.
    EXPECT_EQ(ReadFile("mixed.ini"), "[a]\rx=1\r\ny=20\nz=3\rw=4\r");
}

} // namespace

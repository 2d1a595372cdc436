/*
 * Checks the parts that choose and shape the programs' messages: the language taken from a locale,
 * the lookup in the catalogue, the filling of placeholders and the width of a text on a terminal.
 * Most checks are tables of inputs and results. The catalogue test is a sequence instead, since
 * LoadMessages sets what later ProgramTexts::translate calls return.
 */
#include "ProgramLanguage.h"
#include "ProgramTexts.h"
#include "TerminalColumns.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramLanguage, TheLocaleDecidesAndCKeepsTheSourceLanguage)
{
    struct Case {
        const char* locale;
        const char* source;
        const char* language;
    };
    // "C" and "POSIX" name no language, so the source language comes back, whichever it is. The
    // en_US case has a Chinese source to show that English comes from the locale and not from the
    // source.
    const Case cases[] = {
        {"zh_CN", ProgramLanguage::kEnglish, ProgramLanguage::kChinese},
        {"zh_TW", ProgramLanguage::kEnglish, ProgramLanguage::kChinese},
        {"en_US", ProgramLanguage::kChinese, ProgramLanguage::kEnglish},
        {"de_DE", ProgramLanguage::kEnglish, ProgramLanguage::kEnglish},
        {"C", ProgramLanguage::kEnglish, ProgramLanguage::kEnglish},
        {"C", ProgramLanguage::kChinese, ProgramLanguage::kChinese},
        {"POSIX", ProgramLanguage::kChinese, ProgramLanguage::kChinese},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgramLanguage::OfLocale(QLatin1String(c.locale), QLatin1String(c.source)),
                  QLatin1String(c.language))
            << c.locale << " " << c.source;
}

// The catalogue built into the program answers in the language loaded last.
TEST(ProgramLanguage, TheBuiltInCatalogueLoadsEitherLanguage)
{
    ASSERT_TRUE(ProgramLanguage::LoadMessages(QLatin1String(ProgramLanguage::kChinese)));
    EXPECT_EQ(ProgramTexts::translate("CommandSyntax", "usage: "), "用法：");
    // A text without an entry comes back unchanged.
    EXPECT_EQ(ProgramTexts::translate("CommandSyntax", "a text no catalogue has"), "a text no catalogue has");
    ASSERT_TRUE(ProgramLanguage::LoadMessages(QLatin1String(ProgramLanguage::kEnglish)));
    EXPECT_EQ(ProgramTexts::translate("CommandSyntax", "usage: "), "usage: ");
    // A language without a catalogue leaves the source texts.
    EXPECT_FALSE(ProgramLanguage::LoadMessages(QStringLiteral("fr")));
    EXPECT_EQ(ProgramTexts::translate("CommandSyntax", "usage: "), "usage: ");
}

TEST(ProgramTexts, FilledReplacesEachPlaceholderOnce)
{
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> values;
        const char* filled;
    };
    // Placeholders count from 1, so with one value "%3" has nothing to take and stays as written,
    // like a percent sign without a digit.
    const Case cases[] = {
        {"cannot write \"%1\"", {"a.png"}, "cannot write \"a.png\""},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value that holds a placeholder is not filled again.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"%3 has no value, 100% stays", {"a"}, "%3 has no value, 100% stays"},
        {"ends in %", {"a"}, "ends in %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filled(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(TerminalColumns, ChineseTakesTwoColumnsAndBrokenBytesOne)
{
    struct Case {
        const char* text;
        std::size_t columns;
    };
    // "文件 a.png" takes two columns for each of its two Chinese characters and one for each of the
    // other six, 10 in all. A combining accent adds none. "\xff" and "a" are separate literals
    // because "\xffa" would be read as one hex escape.
    const Case cases[] = {
        {"", 0},
        {"state", 5},
        {"状态", 4},
        {"用法：", 6},
        {"文件 a.png", 10},
        {"e\xcc\x81", 1},         // e and a combining acute accent
        {"\xe6\x96", 2},          // a cut-off Chinese character
        {"\xff"
         "a",
         2},
        {"\xf0\xa0\x80\x80", 2},  // beyond the basic plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalColumns(c.text), c.columns) << c.text;
}

} // namespace

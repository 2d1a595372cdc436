/*
 * Checks how arguments are parsed against a table of options, and how the usage and help texts
 * made from such a table are laid out. Most tests start from Syntax(), a small tool with a value
 * option, a switch, a long-named option and room for one operand. Refusals are judged by the error
 * string ParseCommand fills in, layouts by exact text, so a changed space or line break fails
 * here.
 */
#include "CommandSyntax.h"

#include <gtest/gtest.h>

namespace {

// A null value name marks a switch, which takes no argument after it.
constexpr CommandOption kOptions[] = {
    {"-C", "DIR", "work in DIR"},
    {"--flag", nullptr, "a switch"},
    {"--a-very-long-option-name", "VALUE", "first line\nsecond line"},
};

CommandSyntax Syntax()
{
    CommandSyntax syntax("tool", kOptions);
    syntax.operands = "[FILE]";
    syntax.mostOperands = 1;
    syntax.summary = "Does a thing.";
    return syntax;
}

TEST(CommandSyntax, OptionsValuesAndOperands)
{
    std::string error;
    // Options may follow an operand: file.txt stands between two of them and is still taken as the
    // operand.
    const auto given = ParseCommand(Syntax(), {"-C", "one", "--flag", "file.txt", "-C", "two"}, error);
    ASSERT_TRUE(given) << error;
    EXPECT_TRUE(given->Has("--flag"));
    EXPECT_FALSE(given->Has("--a-very-long-option-name"));
    EXPECT_EQ(given->Value("-C"), "two");  // the last one counts
    EXPECT_EQ(given->Operands(), std::vector<std::string>{"file.txt"});
    // A value may look like an option, as "-" for standard input does.
    const auto dash = ParseCommand(Syntax(), {"-C", "-", "-"}, error);
    // The first dash is used up as the value of -C; the second has no option waiting for it and
    // becomes the operand.
    ASSERT_TRUE(dash) << error;
    EXPECT_EQ(dash->Value("-C"), "-");
    EXPECT_EQ(dash->Operands(), std::vector<std::string>{"-"});
}

TEST(CommandSyntax, BadArgumentsAreNamed)
{
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // Refused are unknown names, a missing or empty value, a second operand, an empty operand and
    // names in the wrong letter case. --help is refused too, so a caller has to ask AsksForHelp
    // before parsing.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},   {{"-C"}, "-C"},          {{"-C", ""}, "-C"},
        {{"a", "b"}, "\"b\""},      {{""}, "empty"},         {{"--flag", "-c"}, "-c"},
        {{"--FLAG"}, "--FLAG"},     {{"--help"}, "--help"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommand(Syntax(), c.args, error)) << c.named;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    CommandSyntax needsOne = Syntax();
    needsOne.fewestOperands = 1;
    std::string error;
    EXPECT_FALSE(ParseCommand(needsOne, {"--flag"}, error));
    // With an operand missing there is no argument to quote, so the error shows the operand text
    // of the syntax.
    EXPECT_NE(error.find("[FILE]"), std::string::npos) << error;
}

TEST(CommandSyntax, HelpAndVersionStandAlone)
{
    // Help and version count just when they are the sole argument; beside others they are left to
    // ParseCommand.
    EXPECT_TRUE(AsksForHelp({"--help"}));
    EXPECT_TRUE(AsksForHelp({"-h"}));
    EXPECT_FALSE(AsksForHelp({"--help", "x"}));
    EXPECT_TRUE(AsksForVersion({"--version"}));
    EXPECT_FALSE(AsksForVersion({"--flag", "--version"}));
}

TEST(CommandSyntax, HelpGivesEveryOptionItsLines)
{
    const CommandSyntax syntax[] = {Syntax()};
    const std::string help = HelpText("tool", syntax, "exit status: 0\n");
    // Searching backwards from position 0 can match at the very start alone, so this tests what
    // the text begins with.
    EXPECT_EQ(help.rfind("usage: tool [-C DIR] [--flag] [--a-very-long-option-name VALUE] [FILE]\n"
                         "       tool --help | --version\n",
                         0),
              0u)
        << help;
    // The help column is measured from the text, not fixed here. The 8 taken off below is the
    // length of "  -C DIR", and of "  --flag" as well.
    const std::size_t column = help.find("work in DIR") - help.rfind('\n', help.find("work in DIR")) - 1;
    EXPECT_NE(help.find(std::string("\n  -C DIR") + std::string(column - 8, ' ') + "work in DIR\n"), std::string::npos) << help;
    EXPECT_NE(help.find(std::string("\n  --flag") + std::string(column - 8, ' ') + "a switch\n"), std::string::npos) << help;
    // A name wider than the column puts its help below it; a second line keeps the column.
    EXPECT_NE(help.find(std::string("\n  --a-very-long-option-name VALUE\n") + std::string(column, ' ') + "first line\n" +
                        std::string(column, ' ') + "second line\n"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find("\n  -h, --help"), std::string::npos);
    EXPECT_NE(help.find("\n  --version"), std::string::npos);
    // The closing text is 15 characters long, its newline included, and must come last.
    EXPECT_EQ(help.substr(help.size() - 15), "exit status: 0\n");
}

TEST(CommandSyntax, LongSynopsesWrapUnderTheCommand)
{
    constexpr CommandOption kMany[] = {
        {"--first-option", "VALUE", ""}, {"--second-option", "VALUE", ""}, {"--third-option", "VALUE", ""},
        {"--fourth-option", "VALUE", ""}, {"--fifth-option", "VALUE", ""},
    };
    const CommandSyntax syntax[] = {CommandSyntax("prog sub", kMany)};
    const std::string usage = UsageText("prog", syntax);
    // The first line has 85 characters and a fourth option would make it 109, so the break falls
    // before it. The next line is indented by 16, the length of "usage: prog sub ".
    EXPECT_EQ(usage, "usage: prog sub [--first-option VALUE] [--second-option VALUE] [--third-option VALUE]\n"
                     "                [--fourth-option VALUE] [--fifth-option VALUE]\n"
                     "       prog --help | --version\n");
}

} // namespace

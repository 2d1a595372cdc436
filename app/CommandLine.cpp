/*
 * Describes the program's command line once and derives the help text, the usage text and the
 * parser from that one description. OrvantaSyntax builds it from the option and operand tables;
 * the other functions call it afresh, so a change to the tables reaches them together.
 */
#include "CommandLine.h"

#include "ProgramTexts.h"

namespace {

constexpr CommandOption kOrvantaOptions[] = {
    {"-C", "DIR",
     QT_TRANSLATE_NOOP("orvanta", "work in DIR: its cfg\\cfg.ini names the theme, its cfg\\ holds the phone pictures\n"
                                  "(default: the folder the program is started in)")},
};

constexpr CommandOption kOrvantaOperands[] = {
    {"FILE", nullptr,
     QT_TRANSLATE_NOOP("orvanta", "a document to open (the document holds nothing); a folder given alone, as a\n"
                                  "file manager's \"Open With\" passes it, is the working folder")},
};

} // namespace

CommandSyntax OrvantaSyntax()
{
    CommandSyntax syntax("orvanta", kOrvantaOptions);
    // The same context the tables' texts are marked with; marking alone does not translate them.
    syntax.textContext = "orvanta";
    syntax.operands = "[FILE]";
    // ParseCommandLine reads just the first operand, so it relies on this limit.
    syntax.mostOperands = 1;
    syntax.summary = ProgramTexts::translate(
        "orvanta", "Previews a phone theme: the handset's screens drawn with it, operated with mouse and keys.");
    syntax.operandHelp = kOrvantaOperands;
    return syntax;
}

std::string OrvantaHelp()
{
    const CommandSyntax syntax[] = {OrvantaSyntax()};
    return HelpText("orvanta", syntax,
                    ProgramTexts::translate(
                        "orvanta",
                        "The paths chosen in the command pane are kept in cfg\\cfg.ini of the working folder.\n"
                        "exit status: 0 the window was closed; 1 no window could be opened (no display), the working\n"
                        "folder or FILE could not be opened; 2 bad usage\n"));
}

std::string OrvantaUsage()
{
    const CommandSyntax syntax[] = {OrvantaSyntax()};
    return UsageText("orvanta", syntax);
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    // Tested ahead of the parse, so a request for help or version is turned down here even when
    // the other arguments are good.
    if (AsksForHelp(arguments) || AsksForVersion(arguments)) {
        error = ProgramTexts::translate("orvanta", "--help and --version are answered before the window opens");
        return std::nullopt;
    }
    // On bad arguments ParseCommand is handed the caller's error string to fill, and the empty
    // result is passed on.
    const std::optional<GivenCommand> given = ParseCommand(OrvantaSyntax(), arguments, error);
    if (!given)
        return std::nullopt;
    CommandLine line;
    line.workDir = QString::fromStdString(given->Value("-C"));
    // Without an operand, file stays empty, which stands for a new document.
    if (!given->Operands().empty())
        line.file = QString::fromStdString(given->Operands()[0]);
    return line;
}

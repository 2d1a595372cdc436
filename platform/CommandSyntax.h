#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One option of a command line. A program's options are one table of these, from which its
// parser and its help both come: a new option is a row there and a read of GivenCommand.
struct CommandOption {
    const char* name;   // "-C", "--screen"
    const char* value;  // what the help calls its value ("DIR"); nullptr for a switch
    const char* help;   // what it does; '\n' goes on in the help's next line (English, translated)
};

// The form of one command line, and the texts its help is made of.
struct CommandSyntax {
    explicit CommandSyntax(std::string name, std::span<const CommandOption> knownOptions = {})
        : command(std::move(name)), options(knownOptions)
    {
    }

    std::string command;                      // "orvanta-render", "orvanta-theme check"
    std::span<const CommandOption> options;
    const char* textContext = "";             // the catalogue context of the options' and operands' help
    std::string operands;                     // after the options in the usage: "[FILE]", "DIR"
    int fewestOperands = 0;
    int mostOperands = 0;
    std::string summary;                      // what the command does; '\n' between its lines (translated)
    std::string details;                      // printed after the options: forms, exit statuses (translated)
    std::span<const CommandOption> operandHelp;  // a line or more for each operand, under the options
};

// What one command line gave: its options and operands, each checked against the syntax.
class GivenCommand {
public:
    bool Has(std::string_view name) const;
    // The value of the option's last occurrence; empty when it was not given.
    std::string Value(std::string_view name) const;
    const std::vector<std::string>& Operands() const { return m_operands; }

private:
    friend std::optional<GivenCommand> ParseCommand(const CommandSyntax&, const std::vector<std::string>&,
                                                    std::string&);
    std::vector<std::pair<std::string, std::string>> m_options;
    std::vector<std::string> m_operands;
};

// The arguments after the command's words. Nothing, with `error` naming the argument, for an
// unknown option, a missing or empty value, or too few or too many operands.
std::optional<GivenCommand> ParseCommand(const CommandSyntax& syntax, const std::vector<std::string>& args,
                                         std::string& error);

// --help (or -h) and --version are answered only when they stand alone.
bool AsksForHelp(const std::vector<std::string>& args);
bool AsksForVersion(const std::vector<std::string>& args);

// The messages and the help are in the language of the loaded program texts.

// "usage: " and each command's synopsis, then "PROGRAM --help | --version".
std::string UsageText(std::string_view program, std::span<const CommandSyntax> commands);
// The usage, then each command with a line or more for every option, then `details`.
std::string HelpText(std::string_view program, std::span<const CommandSyntax> commands, std::string_view details);

/*
 * Parses command lines and writes their usage and help from the same option tables. ParseCommand
 * walks the arguments once, looks each option up in the syntax and collects options and operands
 * in a GivenCommand, which callers then query by option name. HelpText starts with UsageText, then
 * lays out the option tables in one shared column. The messages and fixed words go through the
 * translation lookup at the time of the call.
 */
#include "CommandSyntax.h"

#include "ProgramTexts.h"
#include "TerminalColumns.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr std::size_t kUsageWidth = 100;
// Options whose name and value are wider than this get their help on the next line.
constexpr std::size_t kWidestName = 24;

// Must equal the context literal in the QT_TRANSLATE_NOOP calls here, or the lookups would not
// find the marked texts.
constexpr const char* kContext = "CommandSyntax";

// Read for the help alone: ParseCommand does not know these rows, so a caller tests AsksForHelp
// and AsksForVersion before it parses.
constexpr CommandOption kCommonOptions[] = {
    {"-h, --help", nullptr, QT_TRANSLATE_NOOP("CommandSyntax", "print this help and exit")},
    {"--version", nullptr, QT_TRANSLATE_NOOP("CommandSyntax", "print the version and exit")},
};

std::string Text(const char* source) { return ProgramTexts::translate(kContext, source); }

// Compares the whole argument with the name, so "--screen=2" does not match an option "--screen";
// a value has to be an argument of its own.
const CommandOption* FindOption(const CommandSyntax& syntax, const std::string& name)
{
    for (const CommandOption& option : syntax.options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

// A lone "-" counts as an operand, while "--" and "-5" are looked up as options.
bool LooksLikeOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

std::string NameAndValue(const CommandOption& option)
{
    std::string text = option.name;
    if (option.value)
        text += std::string(" ") + option.value;
    return text;
}

// The command, its options in brackets and its operands, wrapped under its first word.
std::string Synopsis(const CommandSyntax& syntax, std::size_t indent)
{
    std::vector<std::string> words;
    for (const CommandOption& option : syntax.options) {
        words.push_back("[");
        words.back() += NameAndValue(option);
        words.back() += "]";
    }
    if (!syntax.operands.empty())
        words.push_back(syntax.operands);
    std::string text = syntax.command;
    std::size_t column = indent + text.size();
    // The column just after the command and its space: with indent 7 and a 14-character command,
    // wrapped lines start after 22 spaces.
    const std::size_t wrapIndent = indent + syntax.command.size() + 1;
    for (const std::string& word : words) {
        // The second test keeps the first word beside the command however long it is, because
        // column is then wrapIndent - 1. After a wrap it also prevents a line that holds nothing
        // but spaces.
        if (column + 1 + word.size() > kUsageWidth && column > wrapIndent) {
            text += '\n';
            text.append(wrapIndent, ' ');
            text += word;
            column = wrapIndent + word.size();
        } else {
            text += " " + word;
            column += 1 + word.size();
        }
    }
    return text + "\n";
}

std::string OptionLines(std::span<const CommandOption> options, const char* context, std::size_t column)
{
    std::string text;
    for (const CommandOption& option : options) {
        std::string name = "  ";
        name += NameAndValue(option);
        text += name;
        // At least two spaces must separate name and help. With column 28, a 24-character name (26
        // with its indent) just fits; one of 25 sends its help to the next line.
        if (name.size() + 2 > column)
            text.append("\n").append(column, ' ');
        else
            text += std::string(column - name.size(), ' ');
        for (char c : ProgramTexts::translate(context, option.help)) {
            text += c;
            if (c == '\n')
                text += std::string(column, ' ');
        }
        text += "\n";
    }
    return text;
}

} // namespace

bool GivenCommand::Has(std::string_view name) const
{
    return std::any_of(m_options.begin(), m_options.end(), [&](const auto& given) { return given.first == name; });
}

std::string GivenCommand::Value(std::string_view name) const
{
    // Searched from the end so that a repeated option's last value wins. A switch is stored with
    // an empty value, so Has is what tells a given switch from an absent one.
    for (auto given = m_options.rbegin(); given != m_options.rend(); ++given) {
        if (given->first == name)
            return given->second;
    }
    return {};
}

// Options and operands may be mixed in any order. On success `error` is left as it was.
std::optional<GivenCommand> ParseCommand(const CommandSyntax& syntax, const std::vector<std::string>& args,
                                         std::string& error)
{
    GivenCommand given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!LooksLikeOption(arg)) {
            // An empty string does not look like an option and would otherwise pass as an operand.
            if (arg.empty()) {
                error = Text(QT_TRANSLATE_NOOP("CommandSyntax", "an empty argument"));
                return std::nullopt;
            }
            if (int(given.m_operands.size()) >= syntax.mostOperands) {
                error = Filled(Text(QT_TRANSLATE_NOOP("CommandSyntax", "unexpected argument \"%1\"")), {arg});
                return std::nullopt;
            }
            given.m_operands.push_back(arg);
            continue;
        }
        const CommandOption* option = FindOption(syntax, arg);
        if (!option) {
            error = Filled(Text(QT_TRANSLATE_NOOP("CommandSyntax", "unknown option \"%1\"")), {arg});
            return std::nullopt;
        }
        std::string value;
        if (option->value) {
            // The next argument is taken as the value even when it begins with '-'; just a missing
            // or empty one is refused.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = Filled(Text(QT_TRANSLATE_NOOP("CommandSyntax", "%1 needs a value: %2")), {arg, option->value});
                return std::nullopt;
            }
            // Steps over the value so that the loop does not read it again as an operand or
            // option.
            value = args[++i];
        }
        given.m_options.emplace_back(arg, value);
    }
    // Can be judged only after the loop, when the operands have all been counted; the upper limit
    // is checked as each one arrives.
    if (int(given.m_operands.size()) < syntax.fewestOperands) {
        error = Filled(Text(QT_TRANSLATE_NOOP("CommandSyntax", "missing %1")), {syntax.operands});
        return std::nullopt;
    }
    return given;
}

bool AsksForHelp(const std::vector<std::string>& args)
{
    return args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
}

bool AsksForVersion(const std::vector<std::string>& args) { return args.size() == 1 && args[0] == "--version"; }

std::string UsageText(std::string_view program, std::span<const CommandSyntax> commands)
{
    const std::string first = Text(QT_TRANSLATE_NOOP("CommandSyntax", "usage: "));
    // Later lines are indented by the columns the translated "usage: " takes up, not by its bytes,
    // which can differ outside ASCII.
    const std::string indent(TerminalColumns(first), ' ');
    std::string text;
    for (const CommandSyntax& syntax : commands)
        text += (text.empty() ? first : indent) + Synopsis(syntax, indent.size());
    return text + indent + std::string(program) + " --help | --version\n";
}

std::string HelpText(std::string_view program, std::span<const CommandSyntax> commands, std::string_view details)
{
    std::size_t column = 0;
    // The column is the widest name over the common options and all commands, so every table in
    // the help lines up.
    const auto widen = [&column](std::span<const CommandOption> options) {
        for (const CommandOption& option : options)
            column = std::max(column, NameAndValue(option).size());
    };
    widen(kCommonOptions);
    for (const CommandSyntax& syntax : commands) {
        widen(syntax.options);
        widen(syntax.operandHelp);
    }
    // The 4 is the two-space indent plus the two-space gap that OptionLines asks for. The cap
    // keeps one long name from pushing all the help to the right.
    column = std::min(column, kWidestName) + 4;

    std::string text = UsageText(program, commands);
    for (const CommandSyntax& syntax : commands) {
        text += "\n";
        if (commands.size() > 1) {
            // Several commands: each under its own heading, its summary indented below it.
            text += syntax.command + (syntax.operands.empty() ? "" : " " + syntax.operands) + "\n  ";
            for (char c : syntax.summary)
                text += c == '\n' ? std::string("\n  ") : std::string(1, c);
            text += "\n";
        } else {
            text += syntax.summary + "\n";
        }
        if (!syntax.options.empty() || !syntax.operandHelp.empty())
            text += "\n";
        text += OptionLines(syntax.options, syntax.textContext, column);
        text += OptionLines(syntax.operandHelp, syntax.textContext, column);
        // Appended as it stands: the details have to bring their own line breaks.
        text += syntax.details;
    }
    text += "\n";
    text += OptionLines(kCommonOptions, kContext, column);
    if (!details.empty())
        text.append("\n").append(details);
    return text;
}

#include "BinaryOutput.h"
#include "CheckCommand.h"
#include "ChineseFontFallback.h"
#include "CommandSyntax.h"
#include "CompareCommands.h"
#include "InstalledPictures.h"
#include "ProgramArguments.h"
#include "ProgramLanguage.h"
#include "ProgramTexts.h"
#include "ReplaceCommand.h"
#include "ThemeExit.h"
#include "ThemeKit.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using ProgramTexts::translate;

constexpr const char* kProgram = "orvanta-theme";

constexpr CommandOption kFolderOperand[] = {
    {"DIR", nullptr,
     QT_TRANSLATE_NOOP("orvanta-theme",
                       "the folder to write; an existing one keeps the files it has that are not written")},
};

int WriteFolder(QString (*write)(const QString&), const GivenCommand& given)
{
    const QString error = write(QString::fromStdString(given.Operands()[0]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orvanta-theme: %s\n", error.toUtf8().constData());
        return kThemeCannotWrite;
    }
    return kThemeDone;
}

int RunSample(const GivenCommand& given) { return WriteFolder(&WriteSampleFolder, given); }
int RunTemplate(const GivenCommand& given) { return WriteFolder(&WriteTemplateTheme, given); }

int BadUsage(const std::string& error, const std::vector<CommandSyntax>& syntaxes)
{
    std::fprintf(stderr, "%s: %s\n%s%s\n", kProgram, error.c_str(), UsageText(kProgram, syntaxes).c_str(),
                 translate("orvanta-theme", "orvanta-theme --help explains every command.").c_str());
    return kThemeBadUsage;
}

// The values a syntax cannot check, checked once the command line fits it.
int RunSnapshotCommand(const GivenCommand& given)
{
    std::string error;
    const std::optional<SnapshotArguments> args = SnapshotArgumentsOf(given, error);
    if (!args)
        return BadUsage("snapshot: " + error, {SnapshotSyntax()});
    return RunSnapshot(*args, ORVANTA_VERSION, std::cerr);
}

int RunDiffCommand(const GivenCommand& given)
{
    std::string error;
    const std::optional<DiffArguments> args = DiffArgumentsOf(given, error);
    if (!args)
        return BadUsage("diff: " + error, {DiffSyntax()});
    return RunDiff(*args, std::cout, std::cerr);
}

int RunCheckCommand(const GivenCommand& given)
{
    return RunCheck(CheckArgumentsOf(given), std::cout, std::cerr);
}

int RunReplaceCommand(const GivenCommand& given) { return RunReplace(given, std::cout, std::cerr); }
int RunUndoCommand(const GivenCommand& given) { return RunUndo(given, std::cout, std::cerr); }

// A command that writes one folder, DIR.
CommandSyntax FolderSyntax(const char* command, const std::string& summary)
{
    CommandSyntax syntax(command);
    syntax.textContext = "orvanta-theme";
    syntax.operands = "DIR";
    syntax.fewestOperands = 1;
    syntax.mostOperands = 1;
    syntax.summary = summary;
    syntax.operandHelp = kFolderOperand;
    return syntax;
}

CommandSyntax SampleSyntax()
{
    return FolderSyntax("orvanta-theme sample",
                        translate("orvanta-theme",
                                  "Writes a complete working folder with the sample theme into DIR: the program's\n"
                                  "pictures and cfg.ini under cfg\\, the theme under icons\\ and ini\\, the\n"
                                  "placeholders under default_icons\\"));
}

CommandSyntax TemplateSyntax()
{
    return FolderSyntax(
        "orvanta-theme template",
        translate("orvanta-theme",
                  "Writes a starter working folder into DIR: every picture as a labelled placeholder\n"
                  "at its standard size under icons\\, the ini files at their defaults under ini\\,\n"
                  "the program's pictures and cfg.ini under cfg\\, the placeholders under\n"
                  "default_icons\\, and pictures.txt, the list of all pictures with their sizes and screens"));
}

// The subcommands, by their first word.
struct ThemeCommand {
    const char* word;
    CommandSyntax (*syntax)();
    int (*run)(const GivenCommand&);
};

constexpr ThemeCommand kCommands[] = {
    {"sample", &SampleSyntax, &RunSample},
    {"template", &TemplateSyntax, &RunTemplate},
    {"check", &CheckSyntax, &RunCheckCommand},
    {"replace", &ReplaceSyntax, &RunReplaceCommand},
    {"undo", &UndoSyntax, &RunUndoCommand},
    {"snapshot", &SnapshotSyntax, &RunSnapshotCommand},
    {"diff", &DiffSyntax, &RunDiffCommand},
};

std::vector<CommandSyntax> EverySyntax()
{
    std::vector<CommandSyntax> syntaxes;
    for (const ThemeCommand& command : kCommands)
        syntaxes.push_back(command.syntax());
    return syntaxes;
}

constexpr const char* kDetails = QT_TRANSLATE_NOOP(
    "orvanta-theme", "sample and template fill an existing DIR without deleting anything else in it, each file\n"
                     "written whole or not at all; their exit status: 0 done, 1 DIR cannot be written, 2 bad usage\n");

} // namespace

int main(int argc, char** argv)
{
    UseBinaryStandardOutput();
    ProgramLanguage::LoadMessages(ProgramLanguage::OfConsolePrograms());
    const std::vector<std::string> args = ProgramArguments(argc, argv);
    const std::vector<CommandSyntax> every = EverySyntax();
    if (AsksForHelp(args)) {
        std::fputs(HelpText(kProgram, every, translate("orvanta-theme", kDetails)).c_str(), stdout);
        return kThemeDone;
    }
    if (AsksForVersion(args)) {
        std::printf("orvanta-theme %s\n", ORVANTA_VERSION);
        return kThemeDone;
    }
    const ThemeCommand* command = nullptr;
    for (const ThemeCommand& known : kCommands) {
        if (!args.empty() && args[0] == known.word)
            command = &known;
    }
    if (!command)
        return BadUsage(args.empty() ? translate("orvanta-theme", "no command")
                                     : Filled(translate("orvanta-theme", "unknown command \"%1\""), {args[0]}),
                        every);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    const std::vector<CommandSyntax> syntax{command->syntax()};
    if (AsksForHelp(rest)) {
        // The check says its own exit statuses.
        const std::string details = command->run == &RunCheckCommand ? "" : translate("orvanta-theme", kDetails);
        std::fputs(HelpText(kProgram, syntax, details).c_str(), stdout);
        return kThemeDone;
    }
    std::string error;
    const std::optional<GivenCommand> given = ParseCommand(syntax[0], rest, error);
    if (!given)
        return BadUsage(syntax[0].command.substr(std::string(kProgram).size() + 1) + ": " + error, syntax);

    // Pictures and text are painted without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    PinChineseFontFallback();
    QGuiApplication app(qtArgc, argv);
    FindInstalledPictures(QCoreApplication::applicationDirPath().toStdString());
    return command->run(*given);
}

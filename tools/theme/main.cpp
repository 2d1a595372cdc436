#include "CheckCommand.h"
#include "CompareCommands.h"
#include "ThemeExit.h"
#include "ThemeKit.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: orvanta-theme sample DIR     write a complete working folder with the sample theme\n"
    "       orvanta-theme template DIR   write a starter theme: every picture as a labelled placeholder,\n"
    "                                    the ini files at their defaults and a list of all pictures\n"
    "       orvanta-theme check [-C DIR] [--icons DIR] [--ini DIR] [--json] [--all]\n"
    "                                    report what a theme lacks or has wrong\n"
    "       orvanta-theme snapshot [-C DIR] --out SNAPDIR\n"
    "                                    write every contact-sheet variant and a manifest\n"
    "       orvanta-theme diff A B | diff A --against SNAPDIR [--threshold T] [--max-diff-pixels N]\n"
    "                          [--out DIR] [--json]\n"
    "                                    compare two themes, or a theme with a snapshot\n"
    "       orvanta-theme --help | --version\n";

int Usage(FILE* stream, int status)
{
    std::fputs(kUsage, stream);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h"))
        return Usage(stdout, kThemeDone);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("orvanta-theme %s\n", ORVANTA_VERSION);
        return kThemeDone;
    }
    const bool check = !args.empty() && args[0] == "check";
    const bool snapshot = !args.empty() && args[0] == "snapshot";
    const bool diff = !args.empty() && args[0] == "diff";
    const bool sample = args.size() == 2 && args[0] == "sample";
    const bool starter = args.size() == 2 && args[0] == "template";
    const bool subcommandHelp = args.size() == 2 && (args[1] == "--help" || args[1] == "-h");
    if (subcommandHelp && (check || snapshot || diff)) {
        std::fputs(check ? kCheckUsage : snapshot ? kSnapshotUsage : kDiffUsage, stdout);
        return kThemeDone;
    }
    const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
    std::string parseError;
    const std::optional<SnapshotArguments> snapshotArgs =
        snapshot ? ParseSnapshotArguments(rest, parseError) : std::nullopt;
    const std::optional<DiffArguments> diffArgs = diff ? ParseDiffArguments(rest, parseError) : std::nullopt;
    if ((snapshot && !snapshotArgs) || (diff && !diffArgs)) {
        std::fprintf(stderr, "orvanta-theme %s: %s\n%s", args[0].c_str(), parseError.c_str(),
                     snapshot ? kSnapshotUsage : kDiffUsage);
        return kThemeBadUsage;
    }
    std::optional<CheckArguments> checkArgs;
    if (check) {
        std::string error;
        checkArgs = ParseCheckArguments(std::vector<std::string>(args.begin() + 1, args.end()), error);
        if (!checkArgs) {
            std::fprintf(stderr, "orvanta-theme check: %s\n%s", error.c_str(), kCheckUsage);
            return kThemeBadUsage;
        }
    } else if (!snapshot && !diff && ((!sample && !starter) || args[1].empty())) {
        return Usage(stderr, kThemeBadUsage);
    }

    // Pictures and text are painted without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    if (checkArgs)
        return RunCheck(*checkArgs, std::cout, std::cerr);
    if (snapshotArgs)
        return RunSnapshot(*snapshotArgs, ORVANTA_VERSION, std::cerr);
    if (diffArgs)
        return RunDiff(*diffArgs, std::cout, std::cerr);
    const QString folder = QString::fromLocal8Bit(args[1].c_str());
    const QString error = sample ? WriteSampleFolder(folder) : WriteTemplateTheme(folder);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "orvanta-theme: %s\n", error.toLocal8Bit().constData());
        return kThemeCannotWrite;
    }
    return kThemeDone;
}

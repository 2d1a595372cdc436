#include "CommandLine.h"

const char* const kOrvantaUsage =
    "usage: orvanta [-C DIR] [FILE]\n"
    "       orvanta --help | --version\n"
    "  -C DIR  work in DIR: its cfg\\cfg.ini names the theme, its cfg\\ holds the phone pictures\n"
    "  FILE    a document to open; a folder given alone is the working folder\n";

std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString& error)
{
    CommandLine line;
    if (arguments.size() == 1 && (arguments[0] == QLatin1String("--help") || arguments[0] == QLatin1String("-h"))) {
        line.kind = CommandLine::Kind::Help;
        return line;
    }
    if (arguments.size() == 1 && arguments[0] == QLatin1String("--version")) {
        line.kind = CommandLine::Kind::Version;
        return line;
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("-C")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                error = QStringLiteral("-C needs a folder");
                return std::nullopt;
            }
            line.workDir = arguments[++i];
        } else if (argument.startsWith(QLatin1Char('-')) || !line.file.isEmpty()) {
            error = QStringLiteral("unexpected argument ") + argument;
            return std::nullopt;
        } else {
            line.file = argument;
        }
    }
    return line;
}

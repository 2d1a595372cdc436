#pragma once

#include "CommandSyntax.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What the desktop program is started with: orvanta [-C DIR] [FILE].
struct CommandLine {
    QString workDir;  // empty: the current folder
    QString file;     // empty: a new document
};

CommandSyntax OrvantaSyntax();
std::string OrvantaHelp();
std::string OrvantaUsage();

// The arguments after the program's name, in UTF-8; nothing, with `error` set, when they are bad.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the desktop program is started with: orvanta [-C DIR] [FILE], or --help or --version alone.
struct CommandLine {
    enum class Kind { Run, Help, Version };
    Kind kind = Kind::Run;
    QString workDir;  // empty: the current folder
    QString file;     // empty: a new document
};

extern const char* const kOrvantaUsage;

// The arguments after the program's name; nothing, with `error` set, when they are bad.
std::optional<CommandLine> ParseCommandLine(const QStringList& arguments, QString& error);

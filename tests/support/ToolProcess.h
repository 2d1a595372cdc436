#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

struct ToolRun {
    int status = -1;  // -1: did not start, crashed or hung
    std::string out;
    std::string err;
};

// The test's environment with the C locale, so the programs speak their English source texts
// whatever language the machine is set to.
QProcessEnvironment EnglishEnvironment();

// Runs one of the companion programs to its end with `input` on its standard input. On POSIX
// systems `inChild` runs in the child before the program starts (resource limits and the like).
ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input = {},
                const std::function<void()>& inChild = {},
                const QProcessEnvironment& environment = EnglishEnvironment());

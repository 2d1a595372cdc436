#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

// One run of orvanta-theme as a designer runs it.
struct ToolRun {
    int status = -1;  // -1: it crashed or did not finish
    std::string out;
    std::string err;
};

inline ToolRun Theme(const QStringList& args, const QString& folder = QString())
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ORVANTA_THEME), args);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

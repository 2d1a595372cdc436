#pragma once

#include "ToolProcess.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

// One run of orvanta-theme as a designer runs it, in English unless `environment` says otherwise.
inline ToolRun Theme(const QStringList& args, const QString& folder = QString(),
                     const QProcessEnvironment& environment = EnglishEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ORVANTA_THEME), args);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

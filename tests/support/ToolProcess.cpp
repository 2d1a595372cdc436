/*
 * Runs a program from start to end as a child process, with its input written up front, and
 * returns its exit status and both output streams.
 */
#include "ToolProcess.h"

#include <QProcess>

QProcessEnvironment EnglishEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, and LANGUAGE can pick another catalogue, so setting
    // LANG alone would not be enough.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    return environment;
}

ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input,
                const std::function<void()>& inChild, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
#ifndef _WIN32
    if (inChild)
        process.setChildProcessModifier(inChild);
#else
    Q_UNUSED(inChild);
#endif
    process.start(program, args);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // Signals end of input; a program that reads until then would otherwise wait out the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return {};
    ToolRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

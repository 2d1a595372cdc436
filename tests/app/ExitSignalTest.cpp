/*
 * Starts the real program as a child process in a scratch folder, sends it SIGTERM or SIGINT, and
 * checks that it ends by its own exit path and leaves the expected ini files. The signal goes out
 * only once the kernel reports that the child has a handler for it, so the check polls first. The
 * configuration is written before the start and read back after the exit. On Windows the test
 * skips itself.
 */
#include "TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

#ifndef _WIN32
// Whether the process has its own handler for `signal` yet (Linux).
bool Catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The value is a hexadecimal mask in which bit n-1 stands for signal n. SIGTERM is 15 on
        // Linux, so its bit is 14, or 0x4000 in the mask.
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}
#endif

} // namespace

// The real program, stopped by a signal, still saves the paths.
class ExitSignalTest : public QObject {
    Q_OBJECT

private slots:
    void signalClosesTheWindowAndSaves_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalClosesTheWindowAndSaves()
    {
#ifdef _WIN32
        QSKIP("Windows has no SIGTERM or SIGINT that one process sends another");
#else
        QFETCH(int, signal);
        ScopedWorkDir dir;
        WriteFile("cfg/cfg.ini", "; kept\n[icon]\npath=/srv/themes/blue/\n[bg_pic]\npath=wall.jpg\n");

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.Path()) + "/config");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(dir.Path()));
        program.start(QStringLiteral(ORVANTA_PROGRAM), QStringList());
        QVERIFY(program.waitForStarted());

        QDeadlineTimer deadline(20000);
        while (!Catches(program.processId(), signal) && !deadline.hasExpired())
            QTest::qWait(20);
        // The loop also ends when the 20 seconds run out, so the handler is checked once more. A
        // signal sent before the handler exists would kill the child by default action, and
        // exitStatus() would not be NormalExit.
        QVERIFY(Catches(program.processId(), signal));
        ::kill(pid_t(program.processId()), signal);

        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        // The comment line and both existing sections must come back unchanged, with the new
        // sections added after them.
        QCOMPARE(ReadFile("cfg/cfg.ini"), std::string("; kept\n[icon]\npath=/srv/themes/blue/\n[bg_pic]\npath=wall.jpg\n"
                                                      "[ini]\npath=ini\\\n[word_1]\nword=fsdfsd\n"));
        QCOMPARE(ReadFile("cfg/wordlist.ini"), std::string("[word_100]\r\nword=fsdfsd\r\n"));
#endif
    }
};

QTEST_MAIN(ExitSignalTest)
#include "ExitSignalTest.moc"

/*
 * Runs the built programs as separate processes and checks what a user meets: exit status, help
 * text, message language and written files. RunProgram starts a program under a chosen
 * environment, English unless a test passes another, and captures both output streams. The help
 * tests compare that text with the option tables linked into the test, in both directions. The
 * locale and display tests change only the environment, which they build on top of the English
 * one.
 */
#include "CommandLine.h"
#include "CheckCommand.h"
#include "CompareCommands.h"
#include "RenderArguments.h"
#include "ReplaceCommand.h"
#include "ToolProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// A program that does not start or runs past 60 seconds gives the default ProgramRun, status -1
// and empty texts, and a crash gives -1 as well. Expectations of 0, 1 or 2 then fail instead of
// the test hanging. The output is decoded as UTF-8, which the Chinese messages need.
ProgramRun RunProgram(const QString& program, const QStringList& args,
                      const QProcessEnvironment& environment = EnglishEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every option the help names must be one the parser knows, and every option it knows has its line.
void ExpectHelpMatchesOptions(const QString& help, const std::vector<CommandSyntax>& syntaxes)
{
    // These three may stand in any help without an entry in the tables passed in.
    std::set<QString> known{"-h", "--help", "--version"};
    for (const CommandSyntax& syntax : syntaxes) {
        for (const CommandOption& option : syntax.options) {
            known.insert(QString::fromUtf8(option.name));
            // The leading newline and two spaces pin the option to the start of its own line, so a
            // mention in running text does not count. An option "-x" with the value "N" is sought
            // as "\n  -x N".
            const QString line = QStringLiteral("\n  ") + QString::fromUtf8(option.name) +
                                 (option.value ? QStringLiteral(" ") + QString::fromUtf8(option.value) : QString());
            EXPECT_TRUE(help.contains(line)) << syntax.command << " " << option.name << " has no line in\n"
                                             << help.toStdString();
            // Only the first line of the option's text is compared, so the indentation of any
            // further lines does not matter here.
            EXPECT_TRUE(help.contains(QString::fromUtf8(option.help).section('\n', 0, 0))) << option.name;
        }
    }
    // A dash starts an option only at the start of the text or after a space, bracket, comma or
    // bar, so the hyphen inside "orvanta-render" is skipped. A letter must follow the dashes,
    // which leaves out negative numbers such as -240.
    static const QRegularExpression kOptionWord(QStringLiteral("(?:^|[\\s\\[(,|])(--?[A-Za-z][A-Za-z-]*)"));
    for (const QRegularExpressionMatch& match : kOptionWord.globalMatch(help)) {
        EXPECT_TRUE(known.count(match.captured(1))) << "the help names " << match.captured(1).toStdString()
                                                    << ", which no parser knows";
    }
}

TEST(CommandLines, EveryHelpNamesEveryOption)
{
    const ProgramRun render = RunProgram(QStringLiteral(ORVANTA_RENDER), {"--help"});
    EXPECT_EQ(render.status, 0);
    ExpectHelpMatchesOptions(render.out, {RenderSyntax()});
    const ProgramRun orvanta = RunProgram(QStringLiteral(ORVANTA_PROGRAM), {"--help"});
    EXPECT_EQ(orvanta.status, 0);
    ExpectHelpMatchesOptions(orvanta.out, {OrvantaSyntax()});
    const ProgramRun theme = RunProgram(QStringLiteral(ORVANTA_THEME), {"--help"});
    EXPECT_EQ(theme.status, 0);
    ExpectHelpMatchesOptions(theme.out, {CheckSyntax(), ReplaceSyntax(), UndoSyntax(), SnapshotSyntax(), DiffSyntax()});
    // The newline in front requires each command to open a line of the help.
    for (const char* command : {"sample DIR", "template DIR", "check", "replace", "undo", "snapshot", "diff"})
        EXPECT_TRUE(theme.out.contains(QStringLiteral("\norvanta-theme ") + command)) << command;
    const ProgramRun check = RunProgram(QStringLiteral(ORVANTA_THEME), {"check", "--help"});
    EXPECT_EQ(check.status, 0);
    ExpectHelpMatchesOptions(check.out, {CheckSyntax()});
    const ProgramRun diff = RunProgram(QStringLiteral(ORVANTA_THEME), {"diff", "--help"});
    EXPECT_EQ(diff.status, 0);
    ExpectHelpMatchesOptions(diff.out, {DiffSyntax()});
}

TEST(CommandLines, TheRenderHelpListsScreensAndScriptLines)
{
    const QString help = RunProgram(QStringLiteral(ORVANTA_RENDER), {"--help"}).out;
    for (const char* word : {"0 IDLE", "7 POPUP", "14 CREATEMESSAGE", "1 to 8192", "dblclick X Y", "keyflags 0xHHHH",
                             "up down left right enter", "wheel DELTA", "shot FILE.png", "exit status"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(word))) << word;
}

QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = EnglishEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as "offscreen" would let the program run without a
    // display and defeat the test's condition.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromUtf8(name));
    return environment;
}

TEST(CommandLines, TheDesktopProgramJudgesItsArgumentsWithoutADisplay)
{
    // One case each for an unknown option, an option without its value and one file too many.
    // Status 2 with the usage line shows that the arguments are refused before a missing display
    // can end the program with status 1.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"-C"}, QStringList{"a", "b"}}) {
        const ProgramRun run = RunProgram(QStringLiteral(ORVANTA_PROGRAM), args, WithoutDisplay());
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage: orvanta [-C DIR] [FILE]"))) << run.err.toStdString();
    }
    // A window system that cannot be reached is a plain failure with a sentence, not an abort.
    QProcessEnvironment noScreen = WithoutDisplay();
    // Names a platform plugin that needs the DISPLAY variable, which WithoutDisplay has just
    // removed.
    noScreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const ProgramRun run = RunProgram(QStringLiteral(ORVANTA_PROGRAM), {}, noScreen);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("orvanta: no window can be opened"))) << run.err.toStdString();
}

QProcessEnvironment InLocale(const char* locale)
{
    // EnglishEnvironment has already dropped the variables that outrank LANG, so the value set
    // here alone picks the message language.
    QProcessEnvironment environment = EnglishEnvironment();
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    return environment;
}

// The programs speak the locale's language: Chinese under a Chinese locale, English under any other.
TEST(CommandLines, MessagesFollowTheLocale)
{
    QTemporaryDir dir;
    // The folder is never created, so "check" must fail on it with the message the cases look for.
    const QString nowhere = dir.filePath(QStringLiteral("nowhere"));
    struct Case {
        const char* locale;
        const char* program;
        QStringList args;
        int status;
        const char* says;  // in standard output or standard error
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", ORVANTA_RENDER, {"--bogus"}, 2, "未知选项“--bogus”"},
        {"zh_CN.UTF-8", ORVANTA_RENDER, {"--bogus"}, 2, "用法：orvanta-render [-C DIR]"},
        {"en_US.UTF-8", ORVANTA_RENDER, {"--bogus"}, 2, "unknown option \"--bogus\""},
        {"zh_CN.UTF-8", ORVANTA_THEME, {"--help"}, 0, "显示本帮助后退出"},
        {"en_US.UTF-8", ORVANTA_THEME, {"--help"}, 0, "print this help and exit"},
        {"zh_CN.UTF-8", ORVANTA_THEME, {"check", "-C", nowhere}, 2, "没有文件夹“"},
        {"de_DE.UTF-8", ORVANTA_THEME, {"check", "-C", nowhere}, 2, "no folder \""},
        {"zh_CN.UTF-8", ORVANTA_PROGRAM, {"--help"}, 0, "预览手机主题"},
        {"en_US.UTF-8", ORVANTA_PROGRAM, {"--help"}, 0, "Previews a phone theme"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(QString::fromUtf8(c.program), c.args, InLocale(c.locale));
        // Several cases run the same program, so the trace tells them apart by locale and
        // arguments.
        SCOPED_TRACE(std::string(c.locale) + " " + c.args.join(' ').toStdString());
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE((run.out + run.err).contains(QString::fromUtf8(c.says))) << (run.out + run.err).toStdString();
    }
}

TEST(CommandLines, FolderNamesInAnyScript)
{
    QTemporaryDir dir;
    // The name has both Chinese characters and a space, so it tests the decoding of arguments as
    // well as their passing as one piece.
    const QString folder = dir.filePath(QStringLiteral("主题 目录"));
    // Asserted, because the later steps read the folder that this command fills.
    ASSERT_EQ(RunProgram(QStringLiteral(ORVANTA_THEME), {"sample", folder}).status, 0);
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/cfg/2.png")));
    const QString picture = dir.filePath(QStringLiteral("屏幕.png"));
    EXPECT_EQ(RunProgram(QStringLiteral(ORVANTA_RENDER), {"-C", folder, "--screen", "mainmenu", "--out", picture}).status, 0);
    // QFileInfo reports size 0 for an absent file as well, so this one check covers a missing and
    // an empty picture.
    EXPECT_TRUE(QFileInfo(picture).size() > 0);
    EXPECT_EQ(RunProgram(QStringLiteral(ORVANTA_THEME), {"check", "-C", folder}).status, 0);
}

} // namespace

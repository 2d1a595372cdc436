/*
 * Runs orvanta-theme as a separate process and checks its exit status, its output and the files it
 * leaves. Status 0 stands for success, 1 for a folder that cannot be written and 2 for bad
 * arguments. Each test works in its own temporary folder.
 */
#include "ThemeRun.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ThemeTool, BadArgumentsGetTheUsageAndStatus2)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("out");
    // In order: no arguments, no folder, an unknown command, an argument too many, a command
    // spelled as an option, and an empty folder name.
    const QStringList kBad[] = {
        {}, {"sample"}, {"paint", folder}, {"sample", folder, "extra"}, {"--sample", folder}, {"template", ""},
    };
    for (const QStringList& args : kBad) {
        const ToolRun run = Theme(args);
        EXPECT_EQ(run.status, 2) << args.join(' ').toStdString();
        EXPECT_NE(run.err.find("usage: orvanta-theme"), std::string::npos) << args.join(' ').toStdString();
    }
    // Three of the rejected calls named this folder; none may have created it.
    EXPECT_FALSE(QFile::exists(folder));
    const ToolRun help = Theme({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: orvanta-theme"), std::string::npos);
    const ToolRun version = Theme({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "orvanta-theme " ORVANTA_VERSION "\n");
}

TEST(ThemeTool, AFolderThatCannotBeWrittenGetsAMessageAndStatus1)
{
    QTemporaryDir dir;
    // A plain file stands where a parent folder is needed, so creating file/theme fails whatever
    // rights the user has.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const char* command : {"sample", "template"}) {
        const ToolRun run = Theme({command, dir.filePath("file/theme")});
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.err.find("file/theme"), std::string::npos) << run.err;
    }
}

TEST(ThemeTool, WritesIntoAnExistingFolderAndKeepsItsFiles)
{
    QTemporaryDir dir;
    QFile mine(dir.filePath("notes.txt"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("keep");
    mine.close();
    const ToolRun run = Theme({"template", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(QFile::exists(dir.filePath("notes.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("pictures.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("ini/common.ini")));
    EXPECT_TRUE(QFile::exists(dir.filePath("icons/settings_std.png")));
}

} // namespace

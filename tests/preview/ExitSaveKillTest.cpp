/*
 * Runs the exit save in a child process and compares the files it leaves, byte for byte, with the
 * whole versions that are allowed. The fixture writes the old files into a fresh folder; the child
 * is then killed after a random delay, left to finish, or run where writing must fail. Old and new
 * texts come from the same builder, so a lost comment, key or line end shows up as well.
 */
#include "TestSupport.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

struct Paths {
    std::string icon, ini, wallpaper;
};

// Kept in step with ExitSaveChild.cpp.
const Paths kPathsA{"/themes/a/icons/", "/themes/a/ini/", "cfg\\a.jpg"};
// The second set's paths are longer than the first's, so saves in turn change the file's length,
// and a mix of two versions would match neither.
const Paths kPathsB{"/themes/bb/icons/", "/themes/bb/ini/", "cfg\\bb.jpg"};

// cfg.ini as a user left it, with a comment, a key of its own and CR LF ends.
std::string CfgIni(const Paths& paths, const std::string& word)
{
    return "; saved paths\r\n[icon]\r\npath=" + paths.icon + "\r\n[ini]\r\npath=" + paths.ini + "\r\nmine=1\r\n[bg_pic]\r\npath="
           + paths.wallpaper + "\r\n[word_1]\r\nword=" + word + "\r\n";
}

// These constants are initialised in the order written, and kOldCfg reads kOldPaths, so that order
// must stay.
const Paths kOldPaths{"icons\\", "ini\\", "cfg\\e2.jpg"};
const std::string kOldCfg = CfgIni(kOldPaths, "old");
const std::string kOldWordList = "[word_100]\nword=old\n";
const std::string kNewWordList = "[word_100]\nword=fsdfsd\n";

std::unique_ptr<QProcess> StartChild(const char* mode)
{
    auto child = std::make_unique<QProcess>();
    // Only the error channel is passed through; standard output stays readable here, as the kill
    // test waits for a byte on it.
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // No working folder is set, so the child inherits the test's and finds the same cfg folder.
    child->start(QStringLiteral(ORVANTA_EXIT_SAVE_CHILD), {QString::fromLatin1(mode)});
    child->waitForStarted();
    return child;
}

// The child's exit status, or -1 when it did not end by itself.
int WaitFor(QProcess& child)
{
    // A child still running after 60 seconds also counts as not having ended.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

std::set<std::string> FilesIn(const char* folder)
{
    std::set<std::string> names;
    // Hidden files are listed too, so that a leftover temporary file with a leading dot would be
    // seen.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        names.insert(name.toStdString());
    return names;
}

struct ExitSave : ::testing::Test {
    ScopedWorkDir dir;

    void SetUp() override
    {
        WriteFile("cfg/cfg.ini", kOldCfg);
        WriteFile("cfg/wordlist.ini", kOldWordList);
    }
};

TEST_F(ExitSave, KilledAtAnyMomentEachFileIsOldOrNewWhole)
{
    // The two files are checked separately: a kill between their saves may leave one new and the
    // other old, and that is allowed.
    const std::set<std::string> cfgVersions{kOldCfg, CfgIni(kPathsA, "fsdfsd"), CfgIni(kPathsB, "fsdfsd")};
    const std::set<std::string> wordListVersions{kOldWordList, kNewWordList};
    constexpr int kRounds = 150;
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int newCfg = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Each round starts from the old files again, or a save from the round before could pass
        // for this one's.
        WriteFile("cfg/cfg.ini", kOldCfg);
        WriteFile("cfg/wordlist.ini", kOldWordList);
        // It writes a byte once it starts saving.
        const auto child = StartChild("loop");
        ASSERT_EQ(child->state(), QProcess::Running);
        // The byte may already have arrived while the child was starting. Since no second one
        // follows, waiting without this check could run into the timeout.
        ASSERT_TRUE(child->bytesAvailable() > 0 || child->waitForReadyRead(20000));
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        child->kill();
        ASSERT_TRUE(child->waitForFinished(20000));
        // Proves that the kill ended the child, and not an exit of its own.
        ASSERT_EQ(child->exitStatus(), QProcess::CrashExit);

        const std::string cfg = ReadFile("cfg/cfg.ini");
        ASSERT_EQ(cfgVersions.count(cfg), 1u) << cfg;
        ASSERT_EQ(wordListVersions.count(ReadFile("cfg/wordlist.ini")), 1u);
        newCfg += cfg != kOldCfg;
    }
    // What the rounds caught, for the record; the outcome of each depends on timing.
    RecordProperty("rounds", kRounds);
    RecordProperty("rounds_after_a_save", newCfg);
}

TEST_F(ExitSave, ASaveThatCompletesWritesEveryEntry)
{
    ASSERT_EQ(WaitFor(*StartChild("once")), 0);
    EXPECT_EQ(ReadFile("cfg/cfg.ini"), CfgIni(kPathsA, "fsdfsd"));
    EXPECT_EQ(ReadFile("cfg/wordlist.ini"), kNewWordList);
    // A finished save must leave no extra file behind.
    EXPECT_EQ(FilesIn("cfg"), (std::set<std::string>{"cfg.ini", "wordlist.ini"}));
}

TEST_F(ExitSave, AFullOrUnwritableFolderLosesNothing)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a file-size limit and a change of user, which Windows has not";
#else
    // The child of "nobody" must reach the files to read them.
    chmod(dir.Path().c_str(), 0755);
    struct Case {
        const char* mode;
        mode_t folderMode;
    };
    // For "full" the 8-byte limit alone makes the writes fail, so the folder stays writable. For
    // "nobody" mode 0555 forbids new files in it; the child drops to another user only when run as
    // root, whom the mode would not stop.
    for (const Case c : {Case{"full", 0755}, Case{"nobody", 0555}}) {
        SCOPED_TRACE(c.mode);
        chmod("cfg", c.folderMode);
        // The child returns 0 even when the save fails, so the outcome is read from the files.
        ASSERT_EQ(WaitFor(*StartChild(c.mode)), 0);
        // Write permission is given back so that the folder can be emptied afterwards.
        chmod("cfg", 0755);
        EXPECT_EQ(ReadFile("cfg/cfg.ini"), kOldCfg);
        EXPECT_EQ(ReadFile("cfg/wordlist.ini"), kOldWordList);
        EXPECT_EQ(FilesIn("cfg"), (std::set<std::string>{"cfg.ini", "wordlist.ini"}));
    }
#endif
}

} // namespace

#include "TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

struct Paths {
    std::string icon, ini, wallpaper;
};

// Kept in step with ExitSaveChild.cpp.
const Paths kPathsA{"/themes/a/icons/", "/themes/a/ini/", "cfg\\a.jpg"};
const Paths kPathsB{"/themes/bb/icons/", "/themes/bb/ini/", "cfg\\bb.jpg"};

// cfg.ini as a user left it, with a comment, a key of its own and CR LF ends.
std::string CfgIni(const Paths& paths, const std::string& word)
{
    return "; saved paths\r\n[icon]\r\npath=" + paths.icon + "\r\n[ini]\r\npath=" + paths.ini + "\r\nmine=1\r\n[bg_pic]\r\npath="
           + paths.wallpaper + "\r\n[word_1]\r\nword=" + word + "\r\n";
}

const Paths kOldPaths{"icons\\", "ini\\", "cfg\\e2.jpg"};
const std::string kOldCfg = CfgIni(kOldPaths, "old");
const std::string kOldWordList = "[word_100]\nword=old\n";
const std::string kNewWordList = "[word_100]\nword=fsdfsd\n";

// Starts the child in `mode`; with a pipe for its standard output when `ready` is given.
pid_t StartChild(const char* mode, int* ready = nullptr)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (ready) {
        if (pipe(pipeEnds) != 0)
            return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    char program[] = ORVANTA_EXIT_SAVE_CHILD;
    std::string modeText = mode;
    char* argv[] = {program, modeText.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (ready) {
        close(pipeEnds[1]);
        *ready = pipeEnds[0];
    }
    return pid;
}

int WaitFor(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

std::set<std::string> FilesIn(const char* folder)
{
    std::set<std::string> names;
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
    const std::set<std::string> cfgVersions{kOldCfg, CfgIni(kPathsA, "fsdfsd"), CfgIni(kPathsB, "fsdfsd")};
    const std::set<std::string> wordListVersions{kOldWordList, kNewWordList};
    constexpr int kRounds = 150;
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int newCfg = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        WriteFile("cfg/cfg.ini", kOldCfg);
        WriteFile("cfg/wordlist.ini", kOldWordList);
        int ready = -1;
        const pid_t child = StartChild("loop", &ready);
        ASSERT_GT(child, 0);
        char byte = 0;
        ASSERT_EQ(read(ready, &byte, 1), 1);
        close(ready);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        kill(child, SIGKILL);
        const int status = WaitFor(child);
        ASSERT_TRUE(WIFSIGNALED(status));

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
    ASSERT_EQ(WaitFor(StartChild("once")), 0);
    EXPECT_EQ(ReadFile("cfg/cfg.ini"), CfgIni(kPathsA, "fsdfsd"));
    EXPECT_EQ(ReadFile("cfg/wordlist.ini"), kNewWordList);
    EXPECT_EQ(FilesIn("cfg"), (std::set<std::string>{"cfg.ini", "wordlist.ini"}));
}

TEST_F(ExitSave, AFullOrUnwritableFolderLosesNothing)
{
    // The child of "nobody" must reach the files to read them.
    chmod(dir.Path().c_str(), 0755);
    struct Case {
        const char* mode;
        mode_t folderMode;
    };
    for (const Case c : {Case{"full", 0755}, Case{"nobody", 0555}}) {
        SCOPED_TRACE(c.mode);
        chmod("cfg", c.folderMode);
        ASSERT_EQ(WaitFor(StartChild(c.mode)), 0);
        chmod("cfg", 0755);
        EXPECT_EQ(ReadFile("cfg/cfg.ini"), kOldCfg);
        EXPECT_EQ(ReadFile("cfg/wordlist.ini"), kOldWordList);
        EXPECT_EQ(FilesIn("cfg"), (std::set<std::string>{"cfg.ini", "wordlist.ini"}));
    }
}

} // namespace

/*
 * Writes a file through a callback and checks that the old contents are replaced only if the
 * callback succeeds and every byte reaches the disk. Failures are made with a process-wide
 * file-size limit or a callback that returns false.
 */
#include "TestSupport.h"
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QIODevice>
#include <QString>

#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

#ifndef _WIN32

// Files of this process may not grow past `bytes` while it lives, as on a full disk.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // By default SIGXFSZ ends the process; once ignored, a write past the limit fails with an
        // error instead.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again.
        const rlimit limit{bytes, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

bool WriteBytes(const std::string& bytes, QString* error = nullptr)
{
    return WriteWholeFile(QStringLiteral("out.txt"), [&bytes](QIODevice& file) {
        // A buffered file can accept all the bytes here and still fail when they are flushed
        // later.
        return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    }, error);
}

TEST(WholeFile, ReplacesTheFileWhenEveryByteIsWritten)
{
    ScopedWorkDir dir;
    WriteFile("out.txt", "old");
    EXPECT_TRUE(WriteBytes("new contents"));
    EXPECT_EQ(ReadFile("out.txt"), "new contents");
}

TEST(WholeFile, AWriteTheDiskCutsShortKeepsTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "needs a file-size limit to stand for a full disk, which Windows has not";
#else
    ScopedWorkDir dir;
    WriteFile("out.txt", "old");
    // Small enough to sit in the file's buffer until the end, where a cut write used to pass unseen.
    const std::string bytes(300, 'x');
    bool written = true;
    QString error;
    {
        ScopedFileSizeLimit full(100);
        written = WriteBytes(bytes, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile("out.txt"), "old");
    // No half-written temporary file may stay behind either.
    EXPECT_EQ(QDir(".").entryList(QDir::Files), QStringList{"out.txt"});
#endif
}

TEST(WholeFile, AFillThatFailsKeepsTheOldFile)
{
    ScopedWorkDir dir;
    WriteFile("out.txt", "old");
    // The callback's false alone must discard the write, although some bytes went out.
    EXPECT_FALSE(WriteWholeFile(QStringLiteral("out.txt"), [](QIODevice& file) {
        file.write("partial");
        return false;
    }));
    EXPECT_EQ(ReadFile("out.txt"), "old");
}

} // namespace

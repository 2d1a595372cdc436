/*
 * Checks that pictures loaded on several threads share one cache, that the file call counters lose
 * nothing under parallel use, and that an identity round binds only the thread that opened it. The
 * fixture switches caching on and empties the caches around each test, so the counts start from
 * nothing. Worker threads only record what they saw; the expectations run on the test's own thread
 * once the workers have been joined.
 */
#include "FileCalls.h"
#include "FileCaching.h"
#include "FileIdentity.h"
#include "Image.h"
#include "TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct FileCacheThreads : ::testing::Test {
    ScopedWorkDir dir;

    void SetUp() override
    {
        SetFileCaching(true);
        ForgetAllCachedFiles();
    }
    void TearDown() override { ForgetAllCachedFiles(); }
};

constexpr int kThreads = 8;
constexpr int kPictures = 24;

std::string PictureName(int i) { return "icons\\p" + std::to_string(i) + ".png"; }

// Every thread loads every picture, each starting at another one, so misses and hits overlap.
TEST_F(FileCacheThreads, ThreadsLoadingTheSamePicturesAllGetThemAndEachIsKeptOnce)
{
    // Widths run from 3 to 26, a different one for each picture, so a thread handed the wrong
    // picture notices it by width alone.
    for (int i = 0; i < kPictures; ++i)
        WritePicture("icons/p" + std::to_string(i) + ".png", 3 + i, 2, QColor(10 * i, 0, 0));
    // One slot per thread: no two threads write the same element, so the tally needs no lock.
    std::vector<int> widthsWrong(kThreads, 0);
    {
        // The enclosing block matters: each jthread joins when the vector is destroyed, so the
        // tallies are final before they are read below.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t, &widthsWrong] {
                for (int round = 0; round < 4; ++round) {
                    for (int k = 0; k < kPictures; ++k) {
                        // Thread 0 starts at picture 0, thread 1 at 3 and thread 7 at 21, which
                        // wraps round after 23.
                        const int i = (k + t * 3) % kPictures;
                        Image image;
                        if (!image.Load(PictureName(i)) || image.GetWidth() != std::uint32_t(3 + i))
                            ++widthsWrong[std::size_t(t)];
                    }
                }
            });
        }
    }
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(widthsWrong[std::size_t(t)], 0) << "thread " << t;
    // The threads made 8 * 4 * 24 = 768 loads, yet one entry per picture may remain.
    EXPECT_EQ(MeasureCaches().pictures, std::size_t(kPictures));
    Image again;
    ResetFileCallCount();
    ASSERT_TRUE(again.Load(PictureName(5)));
    EXPECT_EQ(CountedFileCalls().opens, 0u) << "what the threads decoded is there for the next load";
}

TEST_F(FileCacheThreads, FileCallsCountedOnSeveralThreadsAddUp)
{
    ResetFileCallCount();
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < 1000; ++i) {
                    CountFileStat();
                    CountFileOpen();
                }
            });
    }
    EXPECT_EQ(CountedFileCalls().stats, std::uint64_t(kThreads) * 1000);
    EXPECT_EQ(CountedFileCalls().opens, std::uint64_t(kThreads) * 1000);
}

// A thread that decodes beside a paint must see the files as they are, not as the paint's round saw them.
TEST_F(FileCacheThreads, ARoundHoldsOnlyOnTheThreadThatOpenedIt)
{
    WritePicture("icons/a.png", 4, 3, Qt::red);
    const IdentityRound round;
    Image before;
    ASSERT_TRUE(before.Load("icons\\a.png"));
    WritePicture("icons/a.png", 7, 3, Qt::blue);
    Image inRound;
    ASSERT_TRUE(inRound.Load("icons\\a.png"));
    EXPECT_EQ(inRound.GetWidth(), 4u) << "the round's thread sees the file as the round first saw it";
    std::uint32_t elsewhere = 0;
    // The round is still open on the test's thread while this one loads; join() finishes the write
    // to elsewhere before it is read.
    std::jthread([&elsewhere] {
        Image image;
        if (image.Load("icons\\a.png"))
            elsewhere = image.GetWidth();
    }).join();
    EXPECT_EQ(elsewhere, 7u);
}

} // namespace

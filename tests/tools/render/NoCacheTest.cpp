/*
 * Draws each screen of the sample theme with and without the file caches and demands equal
 * pictures. The first test starts the render program anew for each picture, so its caches begin
 * empty each time. The second calls RunRender in this process, where the caches outlive a call and
 * the third paint can use what the second one read.
 */
#include "FileCaching.h"
#include "RenderRun.h"
#include "ScreenId.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Gives the exit code, or -1 when the program did not start, crashed or ran over 60 seconds, so a
// comparison with 0 fails for these too.
int Render(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(ORVANTA_RENDER), args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// The caches may change how fast a screen is drawn, never what it shows.
TEST(NoCache, EveryScreenDrawsTheSamePixelsWithAndWithoutTheCaches)
{
    ScopedWorkDir dir;
    const QString folder = QString::fromStdString(dir.Path());
    ASSERT_EQ(WriteSampleFolder(folder + "/work"), QString());
    for (int screen = 0; screen < kScreenCount; ++screen) {
        for (const bool optionMenu : {false, true}) {
            SCOPED_TRACE(std::string(kScreenNames[screen]) + (optionMenu ? " with the option menu" : ""));
            QStringList args{"-C", folder + "/work", "--screen", QString::number(screen)};
            if (optionMenu)
                args << "--option-menu";
            ASSERT_EQ(Render(QStringList(args) << "--out" << folder + "/cached.png"), 0);
            ASSERT_EQ(Render(QStringList(args) << "--no-cache" << "--out" << folder + "/uncached.png"), 0);
            const QImage cached(folder + "/cached.png");
            const QImage uncached(folder + "/uncached.png");
            // Two null images compare equal, so without this check two unreadable files would pass
            // as the same picture.
            ASSERT_FALSE(cached.isNull());
            EXPECT_EQ(cached, uncached);
        }
    }
}

// In one process, as the GUI paints again and again: the paint from warm caches
// matches the one that read every file.
TEST(NoCache, APaintFromWarmCachesMatchesAnUncachedOne)
{
    ScopedWorkDir dir;
    ASSERT_EQ(WriteSampleFolder(QDir::currentPath()), QString());
    const std::string folder = dir.Path();
    for (int screen = 0; screen < kScreenCount; ++screen) {
        SCOPED_TRACE(kScreenNames[screen]);
        RenderArguments args;
        args.screen = screen;
        // Odd screens get the option menu, so one pass paints with and without it.
        args.optionMenu = screen % 2 == 1;
        args.noCache = true;
        args.outFile = folder + "/uncached.png";
        ASSERT_EQ(RunRender(args, {}), 0);
        args.noCache = false;
        args.outFile = folder + "/cold.png";
        ASSERT_EQ(RunRender(args, {}), 0);
        args.outFile = folder + "/warm.png";
        ASSERT_EQ(RunRender(args, {}), 0);
        // Shows that the caches do hold pictures; otherwise the warm paint would prove nothing.
        EXPECT_GT(MeasureCaches().pictures, 0u);
        EXPECT_EQ(QImage(QString::fromStdString(folder + "/warm.png")),
                  QImage(QString::fromStdString(folder + "/uncached.png")));
    }
    // The caches belong to the process, so later tests would otherwise start with this theme's
    // files.
    ForgetAllCachedFiles();
}

} // namespace

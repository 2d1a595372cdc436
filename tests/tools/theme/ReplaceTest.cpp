/*
 * Replaces a theme picture, both by calling ReplacePicture and UndoReplace directly and by running
 * the replace and undo commands, and checks that a failure leaves the old file as it was. The
 * fixture sets up a working folder with the old picture and some replacements, and relative paths
 * are meant inside it. A direct test asks a view for the candidate files, puts the new picture in
 * place, and may paint the idle screen offscreen to read one pixel of it. Undo takes back the
 * latest replace first.
 */
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "Public.h"
#include "TestSupport.h"
#include "ThemeReplace.h"
#include "ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

constexpr const char* kId = "alert_ring_idle8";
constexpr QRgb kOld = 0xff102030;

ToolRun Theme(const QStringList& args, qint64 fileSizeLimit = 0)
{
    std::function<void()> limit;
#ifndef _WIN32
    if (fileSizeLimit > 0)
        limit = [fileSizeLimit] {
            // Left alone, this signal would end a process that writes past the limit. Ignored, the
            // write fails with an error that the tool has to handle. The test itself writes large
            // pictures after a limited run, so the limit must act on the tool's process alone.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &size);
        };
#else
    Q_UNUSED(fileSizeLimit);
#endif
    return RunTool(QStringLiteral(ORVANTA_THEME), args, {}, limit);
}

// Noise does not compress: the picture's file is large.
void WriteNoise(const std::string& path, int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            noise.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * y * 13) % 256, (x * 7 + y * 191) % 256));
    ASSERT_TRUE(noise.save(QString::fromStdString(path), "PNG"));
}

// A working folder whose ring indicator is a small solid picture; the view in it, painting offscreen.
struct Replace : ::testing::Test {
    ScopedWorkDir dir;
    QString folder = QString::fromStdString(dir.Path());
    std::string oldBytes;

    void SetUp() override
    {
        WriteFile("cfg/.keep", "");
        WritePicture("icons/alert_ring_idle8.png", 20, 22, QColor(kOld));
        WritePicture("new.png", 20, 22, QColor(0, 200, 0));
        WritePicture("small.png", 5, 7, QColor(0, 0, 200));
        WriteFile("notes.txt", "not a picture");
        oldBytes = ReadFile("icons/alert_ring_idle8.png");
    }

    // Built anew for each Put, since an earlier replace may have changed which files exist.
    std::vector<ThemeImageCandidate> Candidates()
    {
        OffscreenHost host(1, 1);
        CLumvexView view(host);
        return view.ThemeImageCandidates(kId);
    }

    EditOutcome Put(const char* file, bool bScale = false)
    {
        // 20 x 22 is the size of the old picture and the target when bScale is set; without it the
        // file keeps its own size.
        return ReplacePicture(kId, file, Candidates(), PictureSize{20, 22}, bScale);
    }

    // The ring's top-left pixel after a paint of the idle screen.
    QRgb PaintedRing()
    {
        OffscreenHost host(400, 460);
        CLumvexView view(host);
        host.SetPaintHandler([&view](Surface& surface) { view.OnDraw(surface); });
        host.Invalidate(true);
        host.PaintPending();
        // The alpha byte is overwritten with ff, so that the result can equal an opaque colour
        // such as kOld.
        return QRgb(0xff000000 | host.Buffer().Pixels().pixel(231, 122));
    }

    // Two conditions: the bytes are the old ones, and no undo is left behind for a replace that
    // did not happen.
    bool Unchanged() { return ReadFile("icons/alert_ring_idle8.png") == oldBytes && !CanUndoReplace(); }
};

TEST_F(Replace, TheNewPictureShowsAtTheNextPaintAndUndoBringsBackTheOldBytes)
{
    // Each test that builds a view, through Put or PaintedRing, has a CLumvexDoc alive around it.
    CLumvexDoc doc;
    ASSERT_EQ(PaintedRing(), kOld);
    const EditOutcome put = Put("new.png");
    ASSERT_TRUE(put.bDone) << put.message;
    EXPECT_EQ(PaintedRing(), qRgb(0, 200, 0));
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), ReadFile("new.png"));
    EXPECT_TRUE(CanUndoReplace());
    const EditOutcome undone = UndoReplace();
    ASSERT_TRUE(undone.bDone) << undone.message;
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
    EXPECT_EQ(PaintedRing(), kOld);
    EXPECT_FALSE(CanUndoReplace());
    EXPECT_FALSE(UndoReplace().bDone);
}

TEST_F(Replace, AFileTheLookupWouldFindFirstIsMovedAsideAndBack)
{
    CLumvexDoc doc;
    WritePicture("new.bmp", 20, 22, QColor(0, 200, 0), "BMP");
    const EditOutcome put = Put("new.bmp");
    ASSERT_TRUE(put.bDone) << put.message;
    // The .png would win over the new .bmp, so it is gone from the image folder.
    EXPECT_FALSE(QFileInfo::exists("icons/alert_ring_idle8.png"));
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.bmp"), ReadFile("new.bmp"));
    EXPECT_EQ(PaintedRing(), qRgb(0, 200, 0));
    // Undo has two sides when the file type changed: the .png returns and the .bmp goes.
    ASSERT_TRUE(UndoReplace().bDone);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
    EXPECT_FALSE(QFileInfo::exists("icons/alert_ring_idle8.bmp"));
}

TEST_F(Replace, AnotherSizeIsStretchedOnlyWhenAsked)
{
    CLumvexDoc doc;
    ASSERT_TRUE(Put("small.png", false).bDone);
    EXPECT_EQ(QImage("icons/alert_ring_idle8.png").size(), QSize(5, 7));
    // Replaces the 5 x 7 file, not the first one, so the first undo below leads back to 5 x 7 and
    // the second to the old bytes.
    ASSERT_TRUE(Put("small.png", true).bDone);
    EXPECT_EQ(QImage("icons/alert_ring_idle8.png").size(), QSize(20, 22));
    // One undo per replace, latest first.
    ASSERT_TRUE(UndoReplace().bDone);
    EXPECT_EQ(QImage("icons/alert_ring_idle8.png").size(), QSize(5, 7));
    ASSERT_TRUE(UndoReplace().bDone);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
}

TEST_F(Replace, WhatCannotBeDoneChangesNothing)
{
    CLumvexDoc doc;
    const EditOutcome text = Put("notes.txt");
    EXPECT_FALSE(text.bDone);
    EXPECT_NE(text.message.find("not a picture"), std::string::npos) << text.message;
    EXPECT_TRUE(Unchanged());
    EXPECT_FALSE(Put("absent.png").bDone);
    EXPECT_TRUE(Unchanged());

    // No backup folder can be made: a file stands in its place.
    WriteFile(kBackupFolder, "");
    EXPECT_FALSE(Put("new.png").bDone);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
}

TEST_F(Replace, AReadOnlyImageFolderKeepsTheOldFile)
{
    CLumvexDoc doc;
    QFile::setPermissions("icons", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe("icons/probe");
    const bool bStillWritable = probe.open(QIODevice::WriteOnly);
    probe.remove();
    if (bStillWritable) {
        QFile::setPermissions("icons", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root, or a file system without permissions)";
    }
    const EditOutcome put = Put("new.png");
    // Given back before the checks, so that the folder can be cleaned up whatever they find.
    QFile::setPermissions("icons", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(put.bDone);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
    EXPECT_FALSE(CanUndoReplace());
}

TEST_F(Replace, TheCommandLineExitStatuses)
{
    const QString work = folder;
    EXPECT_EQ(Theme({"replace", "-C", work, kId, folder + "/new.png"}).status, 0);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), ReadFile("new.png"));
    // A new process undoes what another one replaced, so the undo record must lie on disk, not in
    // memory.
    EXPECT_EQ(Theme({"undo", "-C", work}).status, 0);
    EXPECT_EQ(ReadFile("icons/alert_ring_idle8.png"), oldBytes);
    const ToolRun nothing = Theme({"undo", "-C", work});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_NE(nothing.err.find("nothing to undo"), std::string::npos) << nothing.err;

    EXPECT_EQ(Theme({"replace", "-C", work, kId, folder + "/small.png", "--scale"}).status, 0);
    EXPECT_EQ(QImage("icons/alert_ring_idle8.png").size(), QSize(20, 22));
    EXPECT_EQ(Theme({"undo", "-C", work}).status, 0);

    // Status 1 is for a request that is understood but cannot be done, such as a file that is no
    // picture or an unknown id, and 2 is for a wrong command line. The check at the end covers all
    // five refusals.
    EXPECT_EQ(Theme({"replace", "-C", work, kId, folder + "/notes.txt"}).status, 1);
    EXPECT_EQ(Theme({"replace", "-C", work, "no_such_picture", folder + "/new.png"}).status, 1);
    EXPECT_EQ(Theme({"replace", "-C", work, kId}).status, 2);
    EXPECT_EQ(Theme({"replace", "-C", work, kId, folder + "/new.png", "--bogus"}).status, 2);
    EXPECT_EQ(Theme({"undo", "-C", work, "extra"}).status, 2);
    EXPECT_TRUE(Unchanged());
}

TEST_F(Replace, AFullDiskKeepsTheOldFiles)
{
#ifdef _WIN32
    GTEST_SKIP() << "no per-process file size limit on Windows";
#else
    const QString work = folder;
    // The new picture cannot be written: the backup made before it goes again.
    WriteNoise("big.png", 64);
    // 64 x 64 pixels of noise are 12288 bytes of raw colour, well over the 2000 allowed, while the
    // small solid old picture fits. So the backup succeeds, the new file fails, and the backup
    // must not stay behind.
    const ToolRun newFile = Theme({"replace", "-C", work, kId, folder + "/big.png"}, 2000);
    EXPECT_EQ(newFile.status, 1) << newFile.out;
    EXPECT_TRUE(Unchanged());
    EXPECT_TRUE(QDir(kBackupFolder).entryList(QDir::Files).isEmpty());

    // The old picture cannot even be kept.
    WriteNoise("icons/alert_ring_idle8.png", 64);
    // Unchanged compares with oldBytes, so they must be read again for the large picture. Now the
    // backup itself breaks the limit, though new.png would fit.
    oldBytes = ReadFile("icons/alert_ring_idle8.png");
    const ToolRun backup = Theme({"replace", "-C", work, kId, folder + "/new.png"}, 2000);
    EXPECT_EQ(backup.status, 1) << backup.out;
    EXPECT_TRUE(Unchanged());
#endif
}

} // namespace

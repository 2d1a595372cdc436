#include "BenchFolder.h"
#include "BenchRatios.h"

#include "FileCaching.h"
#include "LumvexDoc.h"
#include "PaintedView.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

// The popup with its option menu on a copy of the sample theme whose image
// folder holds thousands of files besides its own: a name lookup must not
// cost more because the folder is large.

namespace {

constexpr int kExtraFiles = 20000;

struct FolderCase {
    const char* what;
    bool bWrongCase;  // every picture's name in upper case
    bool bCached;
};

constexpr FolderCase kCases[] = {
    {"wrong_case_20000_extra_files_cached", true, true},
    {"right_case_20000_extra_files_uncached", false, false},
};

// The sample copied into `into`, its pictures renamed and `extra` empty files added.
bool CopySample(const QString& into, bool bWrongCase, int extra)
{
    const QString sample = QStringLiteral(ORVANTA_SAMPLE_DIR);
    if (!QFileInfo(sample + "/cfg/cfg.ini").isFile())
        return false;
    QDirIterator files(sample, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QFileInfo info(from);
        const QString folder = QDir(sample).relativeFilePath(info.path());
        QDir(into).mkpath(folder);
        const bool bPicture = folder == QLatin1String("icons");
        const QString name = bWrongCase && bPicture ? info.fileName().toUpper() : info.fileName();
        if (!QFile::copy(from, into + '/' + folder + '/' + name))
            return false;
    }
    for (int i = 0; i < extra; ++i) {
        QFile file(into + QStringLiteral("/icons/unrelated_%1.png").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

void PaintPopupMenu(benchmark::State& state, FolderCase folderCase, int extra)
{
    QTemporaryDir dir;
    if (!CopySample(dir.path(), folderCase.bWrongCase, extra)) {
        state.SkipWithError("no sample folder in " ORVANTA_SAMPLE_DIR);
        return;
    }
    EnteredFolder entered(dir.path());
    SetFileCaching(folderCase.bCached);
    ForgetAllCachedFiles();
    {
        CLumvexDoc doc;
        PaintedView painted;
        CLumvexView& view = painted.view;
        view.m_nScreen = SCREEN_POPUP;
        view.m_bOptionMenu = true;
        painted.Paint();
        for (auto _ : state) {
            painted.Paint();
        }
    }
    SetFileCaching(true);
    ForgetAllCachedFiles();
}

const bool kRegistered = [] {
    for (const FolderCase& folderCase : kCases) {
        for (const bool bBaseline : {true, false}) {
            benchmark::RegisterBenchmark(VersusName(folderCase.what, bBaseline).c_str(), PaintPopupMenu, folderCase,
                                         bBaseline ? 0 : kExtraFiles)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace

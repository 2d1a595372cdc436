/*
 * Times two benchmarks registered under one VersusName, so that their ratio can be set against the
 * goal for kWhat. Both enter the sample folder first and are skipped with an error when it is not
 * there.
 */
#include "BenchFolder.h"
#include "BenchRatios.h"

#include "ContactSheet.h"
#include "FileCaching.h"
#include "LumvexDoc.h"
#include "PaintedView.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

// The sample's contact sheet from cold caches to its file, per tile, against
// one cached paint of a screen.

namespace {

constexpr const char* kWhat = "contact_sheet_per_tile";

bool SampleIsThere(benchmark::State& state)
{
    if (QFileInfo(QStringLiteral(ORVANTA_SAMPLE_DIR "/cfg/cfg.ini")).isFile())
        return true;
    // This only marks the run as failed, so the callers must return by themselves.
    state.SkipWithError("no sample folder in " ORVANTA_SAMPLE_DIR);
    return false;
}

void WriteSheetPerTile(benchmark::State& state)
{
    if (!SampleIsThere(state))
        return;
    EnteredFolder folder(ORVANTA_SAMPLE_DIR);
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("sheet.png"));
    CLumvexDoc doc;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Inside the timed span and repeated each round, so no sheet profits from the files cached
        // by the one before.
        ForgetAllCachedFiles();
        const ContactSheet sheet = PaintContactSheet();
        if (!SavePng(sheet.picture, file)) {
            state.SkipWithError("the sheet could not be written");
            return;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // The round's time is shared among its tiles: 2 s for 100 tiles counts as 0.02 s. This
        // needs UseManualTime at the registration.
        state.SetIterationTime(took.count() / double(sheet.tiles.size()));
    }
}

void PaintCachedScreen(benchmark::State& state)
{
    if (!SampleIsThere(state))
        return;
    EnteredFolder folder(ORVANTA_SAMPLE_DIR);
    ForgetAllCachedFiles();
    CLumvexDoc doc;
    PaintedView painted;
    CLumvexView& view = painted.view;
    view.m_nScreen = SCREEN_MAINMENU;
    // One paint outside the loop fills the caches, so the timed paints find them warm.
    painted.Paint();
    for (auto _ : state) {
        painted.Paint();
    }
}

// The initializer registers both before main runs; the names are built at run time by VersusName.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark(VersusName(kWhat, true).c_str(), PaintCachedScreen)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(VersusName(kWhat, false).c_str(), WriteSheetPerTile)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace

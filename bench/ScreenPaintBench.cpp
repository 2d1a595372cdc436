/*
 * Registers one benchmark for each combination of screen, menu state and paint mode, plus one that
 * measures the caches after all screens. PaintScreen sets the process-wide caching switch and
 * empties the caches, then either paints through a host or replays a recorded draw list. Both
 * routes reset the file call counter just before timing and report calls per paint. The switch is
 * turned back on and the caches emptied at the end, so no benchmark inherits another's state.
 */
#include "BenchFolder.h"
#include "DrawList.h"
#include "ScreenPaintNames.h"

#include "FileCalls.h"
#include "FileCaching.h"
#include "LumvexDoc.h"
#include "PaintedView.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

// Every screen of the sample theme, with and without its option menu, painted
// three ways: with the caches, without them, and as the pure compositing of
// the same draw list from pictures already decoded.

namespace {

struct ScreenPaint {
    int nScreen;
    bool bOptionMenu;
    PaintMode mode;
};

void StartOn(CLumvexView& view, const ScreenPaint& paint)
{
    view.m_nScreen = paint.nScreen;
    view.m_bOptionMenu = paint.bOptionMenu;
}

// Expects the counter to have been reset right before the loop: 300 opens over 100 iterations are
// reported as 3 per paint.
void CountFileCalls(benchmark::State& state, const FileCallCount& calls)
{
    const double paints = double(state.iterations());
    state.counters["opens"] = double(calls.opens) / paints;
    state.counters["stats"] = double(calls.stats) / paints;
}

void PaintThroughTheHost(benchmark::State& state, const ScreenPaint& paint)
{
    CLumvexDoc doc;
    PaintedView painted;
    CLumvexView& view = painted.view;
    StartOn(view, paint);
    // The first paint fills the caches; the benchmark measures the ones after it.
    painted.Paint();
    // After the warming paint, so that the files it reads are not charged to the measured ones.
    ResetFileCallCount();
    for (auto _ : state) {
        painted.Paint();
    }
    CountFileCalls(state, CountedFileCalls());
}

void ReplayTheDrawList(benchmark::State& state, const ScreenPaint& paint)
{
    CLumvexDoc doc;
    // Starts at 1 x 1 because the pane size comes from the view, which needs the host, which needs
    // this buffer. It is resized before recording.
    BackBuffer buffer(1, 1);
    DrawListHost list(buffer);
    CLumvexView view(list);
    const Rect extent = view.PaneExtent();
    buffer.Resize(extent.Width(), extent.Height());
    StartOn(view, paint);
    // Recorded once outside the timing; the loop then only replays, without asking the view to
    // draw again.
    list.Record(view);
    ResetFileCallCount();
    for (auto _ : state)
        list.Replay();
    CountFileCalls(state, CountedFileCalls());
    state.counters["operations"] = double(list.OperationCount());
}

bool SampleFolderIsThere(benchmark::State& state)
{
    if (QFileInfo(QStringLiteral(ORVANTA_SAMPLE_DIR "/cfg/2.png")).isFile())
        return true;
    state.SkipWithError("no sample folder in " ORVANTA_SAMPLE_DIR " (build the orvanta_sample target)");
    return false;
}

void PaintScreen(benchmark::State& state, ScreenPaint paint)
{
    if (!SampleFolderIsThere(state))
        return;
    EnteredFolder folder(ORVANTA_SAMPLE_DIR);
    // Compositing keeps caching on too, though only its recording step draws through the view.
    SetFileCaching(paint.mode != PaintMode::Uncached);
    ForgetAllCachedFiles();
    if (paint.mode == PaintMode::Compositing)
        ReplayTheDrawList(state, paint);
    else
        PaintThroughTheHost(state, paint);
    SetFileCaching(true);
    ForgetAllCachedFiles();
}

// What the caches hold once every screen has been painted with and without its menu.
void MeasureCachesOverAllScreens(benchmark::State& state)
{
    if (!SampleFolderIsThere(state))
        return;
    EnteredFolder folder(ORVANTA_SAMPLE_DIR);
    CacheFootprint footprint;
    for (auto _ : state) {
        // Inside the loop, so that an iteration counts only what its own paints loaded.
        SetFileCaching(true);
        ForgetAllCachedFiles();
        CLumvexDoc doc;
        PaintedView painted;
        CLumvexView& view = painted.view;
        for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
            for (const bool bOptionMenu : {false, true}) {
                StartOn(view, ScreenPaint{nScreen, bOptionMenu, PaintMode::Cached});
                painted.Paint();
            }
        }
        // Taken while the view and document are still alive, and before the caches are emptied
        // below.
        footprint = MeasureCaches();
    }
    ForgetAllCachedFiles();
    state.counters["pictures"] = double(footprint.pictures);
    state.counters["picture_KiB"] = double(footprint.pictureBytes) / 1024;
    state.counters["ini_files"] = double(footprint.profiles);
    state.counters["ini_KiB"] = double(footprint.profileBytes) / 1024;
    state.counters["listings"] = double(footprint.listings);
    state.counters["listing_KiB"] = double(footprint.listingBytes) / 1024;
}

// The initialiser of this constant does the registering, so the benchmarks exist before main runs.
const bool kRegistered = [] {
    for (int nScreen = 0; nScreen < kScreenCount; ++nScreen) {
        for (const bool bOptionMenu : {false, true}) {
            for (const PaintMode mode : {PaintMode::Cached, PaintMode::Uncached, PaintMode::Compositing}) {
                const ScreenPaint paint{nScreen, bOptionMenu, mode};
                benchmark::RegisterBenchmark(ScreenPaintName(nScreen, bOptionMenu, mode).c_str(), PaintScreen, paint)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
    // A single pass is enough, as the result is the counters and not the time.
    benchmark::RegisterBenchmark(kCacheFootprintName, MeasureCachesOverAllScreens)->Iterations(1);
    return true;
}();

} // namespace

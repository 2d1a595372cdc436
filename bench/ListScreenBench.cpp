#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "Profile.h"
#include "ThemeKit.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The sample working folder, entered for the benchmark's life: every picture is found at its first candidate.
class SampleFolder {
public:
    SampleFolder() : m_previous(QDir::currentPath())
    {
        m_bReady = WriteSampleFolder(m_dir.path()).isEmpty();
        QDir::setCurrent(m_dir.path());
    }
    ~SampleFolder() { QDir::setCurrent(m_previous); }
    bool Ready() const { return m_bReady; }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    bool m_bReady = false;
};

} // namespace

// One whole paint of a menu or list screen in the sample theme, with the focus on a row or cell,
// reporting the picture lookups and ini reads each paint makes. The memory card's thumbnail grid
// is the heaviest: besides its lookups, each of its eight cells loads the backdrop by path and reads
// its caption font afresh. The main menu, with the most ini reads, comes close. range(0) is the screen, range(1)
// the thumbnail flag, range(2) the option menu.
static void BM_PaintListScreen(benchmark::State& state)
{
    SampleFolder folder;
    if (!folder.Ready()) {
        state.SkipWithError("the sample folder could not be written");
        return;
    }
    CLumvexDoc doc;
    OffscreenHost host(640, 820);
    CLumvexView view(host);
    std::uint64_t nLookups = 0;
    view.SetLookupObserver([&](const std::string&, const std::string&) { ++nLookups; });
    view.m_nScreen = int(state.range(0));
    view.m_bThumbnailView = state.range(1) != 0;
    view.m_bOptionMenu = state.range(2) != 0;
    host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });
    host.Invalidate(false);
    host.PaintPending();
    view.m_curListRow = view.m_aListRows[1];

    nLookups = 0;
    const std::uint64_t nReadsBefore = ProfileReadCount();
    for (auto _ : state) {
        host.Invalidate(false);
        host.PaintPending();
    }
    state.counters["lookups"] = benchmark::Counter(double(nLookups), benchmark::Counter::kAvgIterations);
    state.counters["ini_reads"] =
        benchmark::Counter(double(ProfileReadCount() - nReadsBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintListScreen)
    ->ArgNames({"screen", "thumbnails", "menu"})
    ->Args({SCREEN_MAINMENU, 0, 1})
    ->Args({SCREEN_MULTIMEDIA, 0, 1})
    ->Args({SCREEN_MESSAGES, 0, 1})
    ->Args({SCREEN_MEMORYCARD, 0, 1})
    ->Args({SCREEN_MEMORYCARD, 1, 1})
    ->Args({SCREEN_PROFILES, 0, 1})
    ->Args({SCREEN_CONTACTS, 0, 1})
    ->Args({SCREEN_CREATEMESSAGE, 0, 0});

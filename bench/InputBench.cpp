#include "BenchFolder.h"

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"

#include <benchmark/benchmark.h>

namespace {

// A pointer sweep along the main menu's second icon row, x 80 to 305 at y 260, each move
// followed by the paint it asked for, as the window system would; the focus leaves the
// initial icon, so each sweep crosses three icons.
void SweepMainMenu(benchmark::State& state, int x0, int x1)
{
    BenchFolder folder(10, 10);
    CLumvexDoc doc;
    OffscreenHost host(640, 820);
    CLumvexView view(host);
    view.m_nScreen = SCREEN_MAINMENU;
    int nPaints = 0;
    host.SetPaintHandler([&](Surface& surface) {
        ++nPaints;
        view.OnDraw(surface);
    });
    host.Invalidate(false);
    host.PaintPending();
    std::int64_t nMoves = 0;
    int nSweepPaints = 0;
    for (auto _ : state) {
        nPaints = 0;
        for (int x = x0; x <= x1; ++x) {
            view.OnMouseMove(x, 260);
            host.PaintPending();
            ++nMoves;
        }
        nSweepPaints = nPaints;
        // Back to the start, outside the timing, so every sweep changes the focus alike.
        state.PauseTiming();
        view.OnMouseMove(190, 260);
        host.PaintPending();
        state.ResumeTiming();
    }
    state.counters["paints_per_sweep"] = nSweepPaints;
    state.counters["moves"] = benchmark::Counter(double(nMoves), benchmark::Counter::kIsRate);
}

} // namespace

static void BM_SweepAcrossMainMenu(benchmark::State& state) { SweepMainMenu(state, 80, 305); }
BENCHMARK(BM_SweepAcrossMainMenu);

// Moves inside the focused icon: no paint, only the focus frame drawn on the window each time.
static void BM_MovesInsideOneIcon(benchmark::State& state) { SweepMainMenu(state, 170, 215); }
BENCHMARK(BM_MovesInsideOneIcon);

#include "BenchFolder.h"

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"

#include <benchmark/benchmark.h>

// A whole paint into a real back buffer, idle screen with and without the option menu,
// in a theme that has none of the screen's pictures (every lookup runs all six candidates).
static void BM_PaintIdleScreen(benchmark::State& state)
{
    BenchFolder folder(10, 10);
    CLumvexDoc doc;
    OffscreenHost host(640, 820);
    CLumvexView view(host);
    view.m_bOptionMenu = state.range(0) != 0;
    host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });
    for (auto _ : state) {
        host.Invalidate(false);
        host.PaintPending();
    }
}
BENCHMARK(BM_PaintIdleScreen)->Arg(0)->Arg(1);

// A whole paint of each screen with its own renderer, option menu closed (0) or open (1), in the
// same theme without pictures.
static void BM_PaintScreen(benchmark::State& state)
{
    BenchFolder folder(10, 10);
    CLumvexDoc doc;
    OffscreenHost host(640, 820);
    CLumvexView view(host);
    view.m_nScreen = int(state.range(0));
    host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });
    for (auto _ : state) {
        view.m_bOptionMenu = state.range(1) != 0;
        host.Invalidate(false);
        host.PaintPending();
    }
}
BENCHMARK(BM_PaintScreen)
    ->ArgsProduct({{SCREEN_FMRADIO, SCREEN_MUSICPLAYER, SCREEN_POPUP, SCREEN_CALCULATOR, SCREEN_TABS}, {0, 1}});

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

#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "RecordedPaint.h"

#include <QDir>

#include <benchmark/benchmark.h>

// The main menu of the sample theme painted as the GUI paints it: plainly (0), recording every
// element for the inspector (1), and recording with the missing-picture marks (2).
static void BM_PaintRecorded(benchmark::State& state)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(ORVANTA_SAMPLE_DIR));
    {
        CLumvexDoc doc;
        OffscreenHost host(1, 1);
        CLumvexView view(host);
        const Rect extent = view.PaneExtent();
        host.Buffer().Resize(extent.Width(), extent.Height());
        const int mode = int(state.range(0));
        std::size_t elements = 0;
        host.SetPaintHandler([&](Surface& surface) {
            if (mode == 0)
                view.OnDraw(surface);
            else
                elements = PaintRecorded(view, host.Buffer(), surface, mode == 2).size();
        });
        view.m_nScreen = SCREEN_MAINMENU;
        host.Invalidate(false);
        host.PaintPending();
        for (auto _ : state) {
            host.Invalidate(false);
            host.PaintPending();
        }
        state.counters["elements"] = double(elements);
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_PaintRecorded)->Arg(0)->Arg(1)->Arg(2);

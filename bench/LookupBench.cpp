#include "BenchFolder.h"

#include "LumvexView.h"
#include "Profile.h"
#include "RecordingSurface.h"

#include <benchmark/benchmark.h>

// Looks up `id` in a theme folder of state.range(0) pictures.
static void LookUpRepeatedly(benchmark::State& state, const char* id)
{
    BenchFolder folder(int(state.range(0)), 1);
    RecordingHost host;
    CLumvexView view(host);
    Image image;
    for (auto _ : state) {
        view.LoadThemeImage(image, id);
        benchmark::DoNotOptimize(image.GetWidth());
    }
}

// Found at the first candidate.
BENCHMARK_CAPTURE(LookUpRepeatedly, hit, "icon_0_std")->Arg(10)->Arg(300);
// Five misses, then the last candidate: the cost of a theme that lacks a picture.
BENCHMARK_CAPTURE(LookUpRepeatedly, fallback, "fallback_only")->Arg(10)->Arg(300);

// One key of a font section, as every text drawn reads three.
static void BM_ProfileIntRead(benchmark::State& state)
{
    BenchFolder folder(0, int(state.range(0)));
    const std::string section = "Section_" + std::to_string(state.range(0) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPrivateProfileIntA(section, "Size", 22, "ini\\common.ini"));
}
BENCHMARK(BM_ProfileIntRead)->Arg(10)->Arg(100);

static void BM_ViewConstruction(benchmark::State& state)
{
    BenchFolder folder(10, 10);
    RecordingHost host;
    for (auto _ : state) {
        CLumvexView view(host);
        benchmark::DoNotOptimize(view.m_rcFocus);
    }
}
BENCHMARK(BM_ViewConstruction);

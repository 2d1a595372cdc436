#include "BenchFolder.h"

#include "LumvexView.h"
#include "Profile.h"
#include "RecordingSurface.h"

#include <benchmark/benchmark.h>

// A picture found at the first candidate.
static void BM_LoadThemeImageHit(benchmark::State& state)
{
    BenchFolder folder(int(state.range(0)), 1);
    RecordingHost host;
    CLumvexView view(host);
    Image image;
    for (auto _ : state) {
        view.LoadThemeImage(image, "icon_0_std");
        benchmark::DoNotOptimize(image.GetWidth());
    }
}
BENCHMARK(BM_LoadThemeImageHit)->Arg(10)->Arg(300);

// Five misses, then the last candidate: the cost of a theme that lacks a picture.
static void BM_LoadThemeImageFallback(benchmark::State& state)
{
    BenchFolder folder(int(state.range(0)), 1);
    RecordingHost host;
    CLumvexView view(host);
    Image image;
    for (auto _ : state) {
        view.LoadThemeImage(image, "fallback_only");
        benchmark::DoNotOptimize(image.GetWidth());
    }
}
BENCHMARK(BM_LoadThemeImageFallback)->Arg(10)->Arg(300);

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

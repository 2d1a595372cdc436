/*
 * Collects benchmark runs by name into per-screen figures, comparison figures and one set of cache
 * counters, then prints ratios between them. ReportRuns passes the runs on to the console and
 * stores what it recognises; Finalize prints the tables, so a ratio can pair runs that arrived in
 * separate calls. Beside each map a vector keeps the order of first appearance, which the tables
 * follow. An entry whose counterpart was not measured, as under a benchmark filter, is left out of
 * the tables.
 */
#include "PaintRatioReporter.h"

#include "BenchRatios.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ostream>

namespace {

// What the heaviest screen must reach.
constexpr double kMostCachedOverCompositing = 1.5;
// Both limits only decide whether the summary says "met" or "missed"; neither sets m_bErrors.
constexpr double kLeastUncachedOverCached = 25;

double Microseconds(const benchmark::BenchmarkReporter::Run& run)
{
    // The adjusted time is per iteration in the run's own unit, and the multiplier is how many of
    // that unit make a second: 2 ms gives 2 * 1e6 / 1e3 = 2000 microseconds.
    const double perIteration = run.GetAdjustedRealTime();
    return perIteration * 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

// A counter the run did not set reads as 0, so the row is still printed.
double CounterOf(const benchmark::UserCounters& counters, const char* name)
{
    const auto it = counters.find(name);
    return it == counters.end() ? 0 : double(it->second);
}

} // namespace

void PaintRatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Stays set across calls, so a single failed run marks the whole session.
        m_bErrors = m_bErrors || run.error_occurred;
        // Mean, median and other aggregates of repeated runs are skipped, as they would overwrite
        // a measured time. With repetitions the last one is kept.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.benchmark_name();
        // Compared as a prefix because the library appends "/iterations:1" to the name of a
        // benchmark with a fixed iteration count.
        if (name.rfind(kCacheFootprintName, 0) == 0) {
            m_footprint = run.counters;
            continue;
        }
        if (const auto versus = ParseVersusName(name)) {
            // The check has to come before operator[] below, which creates the entry; otherwise
            // the name would never enter the order list.
            if (!m_versus.count(versus->what))
                m_versusOrder.push_back(versus->what);
            VersusFigures& figures = m_versus[versus->what];
            // The flag serves as the index: false is slot 0, the measured side, and true is slot
            // 1, its baseline.
            figures.microseconds[versus->bBaseline] = Microseconds(run);
            figures.measured[versus->bBaseline] = true;
            continue;
        }
        const auto key = ParseScreenPaintName(name);
        if (!key)
            continue;
        if (!m_screens.count(key->screen))
            m_order.push_back(key->screen);
        ScreenFigures& figures = m_screens[key->screen];
        figures.microseconds[int(key->mode)] = Microseconds(run);
        figures.measured[int(key->mode)] = true;
        // The table shows file calls for the cached paint alone, so the other modes must not
        // overwrite them.
        if (key->mode == PaintMode::Cached) {
            figures.opens = CounterOf(run.counters, "opens");
            figures.stats = CounterOf(run.counters, "stats");
        }
    }
}

void PaintRatioReporter::PrintRow(std::ostream& out, const std::string& screen, const ScreenFigures& figures) const
{
    const double cached = figures.microseconds[int(PaintMode::Cached)];
    const double uncached = figures.microseconds[int(PaintMode::Uncached)];
    const double compositing = figures.microseconds[int(PaintMode::Compositing)];
    // A zero divisor, as from a time that was never measured, prints 0.00 instead of infinity.
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    out << std::left << std::setw(20) << screen << std::right << std::fixed << std::setprecision(1) << std::setw(11)
        << cached << std::setw(11) << uncached << std::setw(11) << compositing << std::setprecision(2)
        << std::setw(10) << ratio(uncached, cached) << std::setw(10) << ratio(cached, compositing)
        << std::setprecision(1) << std::setw(8) << figures.opens << std::setw(8) << figures.stats << "\n";
}

void PaintRatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    PrintScreens(GetOutputStream());
    PrintVersus(GetOutputStream());
}

void PaintRatioReporter::PrintVersus(std::ostream& out) const
{
    bool bHeading = false;
    for (const std::string& what : m_versusOrder) {
        const VersusFigures& figures = m_versus.at(what);
        // Needs both sides, and a positive baseline because it is the divisor below.
        if (!figures.measured[0] || !figures.measured[1] || figures.microseconds[1] <= 0)
            continue;
        if (!bHeading) {
            out << "\nAgainst a baseline of the same run, microseconds\n"
                << std::left << std::setw(40) << "measured" << std::right << std::setw(11) << "measured"
                << std::setw(11) << "baseline" << std::setw(8) << "ratio" << "  goal\n";
            bHeading = true;
        }
        const double ratio = figures.microseconds[0] / figures.microseconds[1];
        out << std::left << std::setw(40) << what << std::right << std::fixed << std::setprecision(1)
            << std::setw(11) << figures.microseconds[0] << std::setw(11) << figures.microseconds[1]
            << std::setprecision(2) << std::setw(8) << ratio;
        // A comparison without a goal still gets its row, ending after the ratio. Reaching the
        // limit exactly counts as met in either direction.
        if (const RatioGoal* goal = GoalOf(what)) {
            const bool bMet = goal->bAtMost ? ratio <= goal->ratio : ratio >= goal->ratio;
            out << "  " << (goal->bAtMost ? "<= " : ">= ") << goal->ratio << " x " << goal->baseline << ": "
                << (bMet ? "met" : "missed");
        }
        out << "\n";
    }
}

void PaintRatioReporter::PrintScreens(std::ostream& out)
{
    std::vector<std::string> complete;
    for (const std::string& screen : m_order) {
        const ScreenFigures& figures = m_screens[screen];
        // One missing mode drops the screen, since both of its ratios would be meaningless.
        if (std::all_of(std::begin(figures.measured), std::end(figures.measured), [](bool b) { return b; }))
            complete.push_back(screen);
    }
    // Also guards the search for the heaviest screen, which dereferences its result and needs at
    // least one element.
    if (complete.empty())
        return;
    out << "\nPaint of each screen, microseconds (cached paints: file calls per paint)\n"
        << std::left << std::setw(20) << "screen" << std::right << std::setw(11) << "cached" << std::setw(11)
        << "uncached" << std::setw(11) << "composite" << std::setw(10) << "unc/cach" << std::setw(10)
        << "cach/comp" << std::setw(8) << "opens" << std::setw(8) << "stats" << "\n";
    for (const std::string& screen : complete)
        PrintRow(out, screen, m_screens[screen]);

    // The heaviest paint is the one that costs most without the caches.
    const auto heaviest = *std::max_element(complete.begin(), complete.end(), [&](const auto& a, const auto& b) {
        return m_screens[a].microseconds[int(PaintMode::Uncached)] < m_screens[b].microseconds[int(PaintMode::Uncached)];
    });
    const ScreenFigures& figures = m_screens[heaviest];
    const double cached = figures.microseconds[int(PaintMode::Cached)];
    const double overCompositing = cached / figures.microseconds[int(PaintMode::Compositing)];
    // With no cached time the speed-up becomes 0 and so reads as missed.
    const double speedUp = cached > 0 ? figures.microseconds[int(PaintMode::Uncached)] / cached : 0;
    out << "\nHeaviest screen:\n";
    PrintRow(out, heaviest, figures);
    // PrintRow has left the stream in fixed notation with one decimal; ratios are shown with two.
    out << std::setprecision(2) << "cached / compositing " << overCompositing << " (at most "
        << kMostCachedOverCompositing << ": " << (overCompositing <= kMostCachedOverCompositing ? "met" : "missed")
        << "), uncached / cached " << speedUp << " (at least " << kLeastUncachedOverCached << ": "
        << (speedUp >= kLeastUncachedOverCached ? "met" : "missed") << ")\n";
    // Empty when the cache measurement did not run, and then the line is omitted.
    if (!m_footprint.empty()) {
        out << std::setprecision(1) << "Caches after every screen: " << CounterOf(m_footprint, "pictures")
            << " pictures " << CounterOf(m_footprint, "picture_KiB") << " KiB, " << CounterOf(m_footprint, "ini_files")
            << " ini files " << CounterOf(m_footprint, "ini_KiB") << " KiB, " << CounterOf(m_footprint, "listings")
            << " folder listings " << CounterOf(m_footprint, "listing_KiB") << " KiB\n";
    }
}

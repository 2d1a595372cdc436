#pragma once

#include "ScreenPaintNames.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, then one table pairing each screen's three paints:
// uncached / cached and cached / compositing, the file calls of a cached
// paint, the heaviest screen last, and what the caches hold; then each
// measurement against its baseline with the goal for their ratio.
class PaintRatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;
    // A benchmark stopped with an error.
    bool SawErrors() const { return m_bErrors; }

private:
    struct ScreenFigures {
        double microseconds[kPaintModeCount] = {0, 0, 0};
        bool measured[kPaintModeCount] = {false, false, false};
        double opens = 0;
        double stats = 0;
    };

    struct VersusFigures {
        double microseconds[2] = {0, 0};  // measured, baseline
        bool measured[2] = {false, false};
    };

    void PrintRow(std::ostream& out, const std::string& screen, const ScreenFigures& figures) const;
    void PrintScreens(std::ostream& out);
    void PrintVersus(std::ostream& out) const;

    std::vector<std::string> m_order;
    std::map<std::string, ScreenFigures> m_screens;
    std::vector<std::string> m_versusOrder;
    std::map<std::string, VersusFigures> m_versus;
    benchmark::UserCounters m_footprint;
    bool m_bErrors = false;
};

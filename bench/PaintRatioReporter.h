#pragma once

#include "ScreenPaintNames.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, then one table pairing each screen's three paints:
// uncached / cached and cached / compositing, the file calls of a cached
// paint, the heaviest screen last, and what the caches hold.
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

    void PrintRow(std::ostream& out, const std::string& screen, const ScreenFigures& figures) const;

    std::vector<std::string> m_order;
    std::map<std::string, ScreenFigures> m_screens;
    benchmark::UserCounters m_footprint;
    bool m_bErrors = false;
};

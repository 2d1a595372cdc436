#pragma once

#include "ThemeDiff.h"

#include <string>

// One variant's finding: "identical", "120 pixels changed in 40 x 12 at 8, 30", ...
std::string VariantSummary(const VariantChange& change);

// The findings as lines a designer reads.
std::string DiffReportText(const ThemeDiff& diff);

// The same findings as one JSON object.
std::string DiffReportJson(const ThemeDiff& diff);

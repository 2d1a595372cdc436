#pragma once

#include <optional>
#include <string>

// Benchmarks measured against a baseline of the same run are named
// "Versus/<what>/measured" and "Versus/<what>/baseline"; the summary prints
// each pair's ratio beside its goal.
std::string VersusName(const std::string& what, bool bBaseline);

struct VersusKey {
    std::string what;
    bool bBaseline = false;
};
std::optional<VersusKey> ParseVersusName(const std::string& name);

// The goal a pair's ratio has to meet (measured / baseline).
struct RatioGoal {
    const char* what;
    const char* baseline;
    double ratio;
    bool bAtMost;  // otherwise at least
};
const RatioGoal* GoalOf(const std::string& what);

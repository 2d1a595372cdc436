/*
 * Builds and parses the names that pair a measured benchmark with its baseline, and looks up the
 * ratio a pair has to meet. A goal is found only when its text equals the name's middle part
 * exactly.
 */
#include "BenchRatios.h"

namespace {

constexpr const char* kPrefix = "Versus/";
constexpr const char* kMeasured = "/measured";
constexpr const char* kBaseline = "/baseline";

constexpr RatioGoal kGoals[] = {
    {"wrong_case_20000_extra_files_cached", "216 files", 1.1, true},
    {"right_case_20000_extra_files_uncached", "216 files", 1.2, true},
    {"contact_sheet_per_tile", "one cached paint", 5, true},
};

} // namespace

std::string VersusName(const std::string& what, bool bBaseline)
{
    return kPrefix + what + (bBaseline ? kBaseline : kMeasured);
}

std::optional<VersusKey> ParseVersusName(const std::string& name)
{
    const std::string prefix = kPrefix;
    if (name.rfind(prefix, 0) != 0)
        return std::nullopt;
    // A run's name may go on after the role, as in ".../measured/iterations:1".
    for (const bool bBaseline : {false, true}) {
        const std::string role = bBaseline ? kBaseline : kMeasured;
        const std::size_t at = name.find(role, prefix.size());
        // The role must end the name or be followed by a slash, and something must stand before
        // it: "Versus/a/measured/iterations:1" gives "a", while "Versus//measured" is refused.
        if (at != std::string::npos && at > prefix.size()
            && (at + role.size() == name.size() || name[at + role.size()] == '/'))
            return VersusKey{name.substr(prefix.size(), at - prefix.size()), bBaseline};
    }
    return std::nullopt;
}

const RatioGoal* GoalOf(const std::string& what)
{
    for (const RatioGoal& goal : kGoals) {
        if (what == goal.what)
            return &goal;
    }
    // A pair without a goal is allowed; callers have to test for null.
    return nullptr;
}

/*
 * Builds the benchmark name for a screen paint and splits it again, so the reporter can recover
 * screen and mode from text alone. Both directions share the prefix and mode names.
 */
#include "ScreenPaintNames.h"

#include "ScreenId.h"

namespace {

constexpr const char* kPrefix = "ScreenPaint/";
constexpr const char* kModeNames[kPaintModeCount] = {"cached", "uncached", "compositing"};

} // namespace

std::string ScreenPaintName(int nScreen, bool bOptionMenu, PaintMode mode)
{
    std::string screen = kScreenNames[nScreen];
    // Drops everything through the first underscore: "A_B_C" becomes "B_C". Without one, npos + 1
    // wraps to 0 and nothing is erased.
    screen.erase(0, screen.find('_') + 1);
    return kPrefix + screen + (bOptionMenu ? "+menu/" : "/") + kModeNames[int(mode)];
}

std::optional<ScreenPaintKey> ParseScreenPaintName(const std::string& name)
{
    const std::string prefix = kPrefix;
    const std::size_t slash = name.rfind('/');
    if (name.rfind(prefix, 0) != 0 || slash == std::string::npos || slash <= prefix.size())
        return std::nullopt;
    const std::string mode = name.substr(slash + 1);
    for (int i = 0; i < kPaintModeCount; ++i) {
        if (mode == kModeNames[i])
            return ScreenPaintKey{name.substr(prefix.size(), slash - prefix.size()), PaintMode(i)};
    }
    return std::nullopt;
}

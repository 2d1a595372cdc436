#pragma once

#include <optional>
#include <string>

// How the benchmarks name a screen's paints, so the summary can pair them.
enum class PaintMode { Cached, Uncached, Compositing };
inline constexpr int kPaintModeCount = 3;

inline constexpr const char* kCacheFootprintName = "CacheFootprint/all_screens";

// "ScreenPaint/MAINMENU+menu/cached"
std::string ScreenPaintName(int nScreen, bool bOptionMenu, PaintMode mode);

struct ScreenPaintKey {
    std::string screen;  // "MAINMENU+menu"
    PaintMode mode;
};
std::optional<ScreenPaintKey> ParseScreenPaintName(const std::string& name);

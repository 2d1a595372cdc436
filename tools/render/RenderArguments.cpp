#include "RenderArguments.h"

#include "ScreenId.h"

#include <cctype>
#include <charconv>

namespace {

// Keeps a pane's back buffer within a few hundred megabytes.
constexpr int kLargestSide = 8192;

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::optional<int> ParseNumber(const std::string& text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<PaneSize> ParseSize(const std::string& text)
{
    const std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos)
        return std::nullopt;
    const auto width = ParseNumber(text.substr(0, cross));
    const auto height = ParseNumber(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestSide || *height > kLargestSide)
        return std::nullopt;
    return PaneSize{*width, *height};
}

// "X,Y" with both in pane pixels; a point left of or above the pane is still a point.
std::optional<PanePoint> ParsePoint(const std::string& text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const auto coordinate = [](const std::string& part) -> std::optional<int> {
        const bool negative = !part.empty() && part[0] == '-';
        const auto value = ParseNumber(negative ? part.substr(1) : part);
        if (!value)
            return std::nullopt;
        return negative ? -*value : *value;
    };
    const auto x = coordinate(text.substr(0, comma));
    const auto y = coordinate(text.substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return PanePoint{*x, *y};
}

} // namespace

const char* const kRenderUsage =
    "usage: orvanta-render [-C DIR] [--screen S] [--option-menu] [--thumbnails] [--events FILE]\n"
    "                      [--out FILE.png] [--state] [--lookups] [--size WxH] [--no-cache]\n"
    "                      [--contact-sheet FILE.png] [--at X,Y] [--elements] [--mark-missing]\n"
    "       orvanta-render --help | --version\n";

std::optional<int> ParseScreen(const std::string& text)
{
    if (const auto number = ParseNumber(text))
        return *number < kScreenCount ? number : std::nullopt;
    std::string name = Upper(text);
    if (name.rfind("SCREEN_", 0) != 0)
        name = "SCREEN_" + name;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        if (name == kScreenNames[screen])
            return screen;
    }
    return std::nullopt;
}

std::optional<RenderArguments> ParseRenderArguments(const std::vector<std::string>& args, std::string& error)
{
    RenderArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const bool hasValue = i + 1 < args.size();
        const auto needsValue = [&]() {
            if (!hasValue)
                error = option + " needs a value";
            return hasValue;
        };
        if (option == "-C") {
            if (!needsValue())
                return std::nullopt;
            parsed.workDir = args[++i];
            if (parsed.workDir.empty()) {
                error = "-C needs a folder";
                return std::nullopt;
            }
        } else if (option == "--screen") {
            if (!needsValue())
                return std::nullopt;
            parsed.screen = ParseScreen(args[++i]);
            if (!parsed.screen) {
                error = "--screen: no screen \"" + args[i] + "\" (0 to 14 or a name such as MAINMENU)";
                return std::nullopt;
            }
        } else if (option == "--events") {
            if (!needsValue())
                return std::nullopt;
            parsed.eventsFile = args[++i];
            if (parsed.eventsFile.empty()) {
                error = "--events needs a file or -";
                return std::nullopt;
            }
        } else if (option == "--out") {
            if (!needsValue())
                return std::nullopt;
            parsed.outFile = args[++i];
            if (parsed.outFile.empty()) {
                error = "--out needs a file";
                return std::nullopt;
            }
        } else if (option == "--contact-sheet") {
            if (!needsValue())
                return std::nullopt;
            parsed.contactSheet = args[++i];
            if (parsed.contactSheet.empty()) {
                error = "--contact-sheet needs a file";
                return std::nullopt;
            }
        } else if (option == "--size") {
            if (!needsValue())
                return std::nullopt;
            parsed.size = ParseSize(args[++i]);
            if (!parsed.size) {
                error = "--size: \"" + args[i] + "\" is not WIDTHxHEIGHT (1 to " + std::to_string(kLargestSide) + ")";
                return std::nullopt;
            }
        } else if (option == "--at") {
            if (!needsValue())
                return std::nullopt;
            parsed.at = ParsePoint(args[++i]);
            if (!parsed.at) {
                error = "--at: \"" + args[i] + "\" is not X,Y";
                return std::nullopt;
            }
        } else if (option == "--elements") {
            parsed.printElements = true;
        } else if (option == "--mark-missing") {
            parsed.markMissing = true;
        } else if (option == "--option-menu") {
            parsed.optionMenu = true;
        } else if (option == "--thumbnails") {
            parsed.thumbnails = true;
        } else if (option == "--state") {
            parsed.printState = true;
        } else if (option == "--lookups") {
            parsed.printLookups = true;
        } else if (option == "--no-cache") {
            parsed.noCache = true;
        } else {
            error = "unknown argument \"" + option + "\"";
            return std::nullopt;
        }
    }
    return parsed;
}

#pragma once

#include "CommandSyntax.h"

#include <optional>
#include <string>
#include <vector>

struct PanePoint {
    int x = 0;
    int y = 0;
};

struct PaneSize {
    int width = 0;
    int height = 0;
};

// What one run of orvanta-render is asked to do.
struct RenderArguments {
    std::string workDir;             // empty: the current folder
    std::optional<int> screen;
    bool optionMenu = false;
    bool thumbnails = false;
    std::string eventsFile;          // "-": standard input; empty: no events
    std::string outFile;             // empty: no picture after the last event
    bool printState = false;
    bool printLookups = false;
    std::optional<PaneSize> size;    // empty: fit what the pane shows
    std::string contactSheet;        // empty: no sheet of every screen
    bool noCache = false;            // every file read from disk at each use
    std::optional<PanePoint> at;     // print the elements covering this point
    bool printElements = false;
    bool markMissing = false;        // hatch missing and default_icons\ pictures
};

// The options and the help are one table.
CommandSyntax RenderSyntax();
std::string RenderHelp();
std::string RenderUsage();

// The arguments after the program name. On failure `error` names the bad argument.
std::optional<RenderArguments> ParseRenderArguments(const std::vector<std::string>& args, std::string& error);

// 0..14, or a screen name with or without its SCREEN_ prefix, in any letter case.
std::optional<int> ParseScreen(const std::string& text);

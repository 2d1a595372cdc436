// orvanta-render's inputs: the bytes as an events script, and the same bytes
// split at line ends as its command-line arguments.

#include "EventScript.h"
#include "RenderArguments.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::vector<ScriptEvent> events;
    std::string error;
    if (!ParseEventScript(text, events, error) && error.empty())
        std::abort();  // a refused script always says why

    std::vector<std::string> args;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        args.push_back(line);
    error.clear();
    const auto parsed = ParseRenderArguments(args, error);
    if (!parsed && error.empty())
        std::abort();
    if (parsed && parsed->size && (parsed->size->width <= 0 || parsed->size->height <= 0))
        std::abort();  // a pane must have pixels
    for (const std::string& word : args)
        ParseScreen(word);
    return 0;
}

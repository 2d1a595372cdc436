#pragma once

#include "EventScript.h"
#include "RenderArguments.h"

#include <vector>

// Builds the document and the view in the current folder, as the program does,
// paints, replays the events and writes what was asked. Returns the exit status.
int RunRender(const RenderArguments& args, const std::vector<ScriptEvent>& events);

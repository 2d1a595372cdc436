#pragma once

#include "ViewInput.h"

#include <string>
#include <variant>
#include <vector>

// Writes the pane as it is at that point of a script.
struct Shot {
    std::string file;

    friend bool operator==(const Shot&, const Shot&) = default;
};

// One event of a script: input for the view, in pane coordinates, or a shot.
using ScriptEvent = std::variant<ViewInput, Shot>;

// Appends the events one line stands for (none for a blank or '#' line, two
// for a click). A malformed line appends nothing and returns false.
bool ParseEventLine(const std::string& line, std::vector<ScriptEvent>& events);

// One line for each form of line a script may hold, for the help.
std::string EventScriptForms();

// Every line of a script; on failure `error` names the first malformed line.
bool ParseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

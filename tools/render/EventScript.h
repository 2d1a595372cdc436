#pragma once

#include <string>
#include <vector>

// One input event replayed against the view, in pane coordinates.
struct InputEvent {
    enum class Kind { Move, Down, Up, DoubleClick, KeyDown, KeyUp, Wheel, Shot };
    Kind kind = Kind::Move;
    int x = 0;
    int y = 0;
    unsigned flags = 0;  // keystroke flags word of key events
    int delta = 0;       // wheel movement
    std::string file;    // picture written by a shot

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Appends the events one line stands for (none for a blank or '#' line, two
// for a click). A malformed line appends nothing and returns false.
bool ParseEventLine(const std::string& line, std::vector<InputEvent>& events);

// Every line of a script; on failure `error` names the first malformed line.
bool ParseEventScript(const std::string& text, std::vector<InputEvent>& events, std::string& error);

/*
 * Checks how event scripts are parsed, first line by line and then as a whole text. Pointer, Key
 * and Wheel build the expected events and set only the fields that their kind uses, so comparing
 * whole events also covers the fields left at their defaults. ParseEventLine only accepts or
 * refuses a line; the line number and the offending text come from ParseEventScript.
 */
#include "EventScript.h"

#include <gtest/gtest.h>

namespace {

using Kind = ViewInput::Kind;

ViewInput Pointer(Kind kind, int x, int y)
{
    ViewInput event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    return event;
}

ViewInput Key(Kind kind, unsigned flags)
{
    ViewInput event;
    event.kind = kind;
    event.nFlags = flags;
    return event;
}

ViewInput Wheel(int delta)
{
    ViewInput event;
    event.kind = Kind::MouseWheel;
    event.zDelta = delta;
    return event;
}

TEST(EventScript, EveryFormOfEvent)
{
    struct Case {
        const char* line;
        std::vector<ScriptEvent> events;
    };
    // A click becomes a press and a release at the same point. "keyup" gives the flags of "key"
    // plus 0xC000, so 0x0148 becomes 0xC148. "keyflags" keeps its number as given, and the number
    // also decides the kind: 0xC01C is a release, 0x4148 still a press. Blank lines and comments
    // are accepted and add no event.
    const Case cases[] = {
        {"move 10 20", {Pointer(Kind::MouseMove, 10, 20)}},
        {"  down\t-3 +4 \r", {Pointer(Kind::LButtonDown, -3, 4)}},
        {"up 0 0", {Pointer(Kind::LButtonUp, 0, 0)}},
        {"dblclick 150 300", {Pointer(Kind::LButtonDblClk, 150, 300)}},
        {"click 250 420", {Pointer(Kind::LButtonDown, 250, 420), Pointer(Kind::LButtonUp, 250, 420)}},
        {"key up", {Key(Kind::KeyDown, 0x0148)}},
        {"key down", {Key(Kind::KeyDown, 0x0150)}},
        {"key left", {Key(Kind::KeyDown, 0x014b)}},
        {"key right", {Key(Kind::KeyDown, 0x014d)}},
        {"key enter", {Key(Kind::KeyDown, 0x001c)}},
        {"keyup up", {Key(Kind::KeyUp, 0xc148)}},
        {"keyup enter", {Key(Kind::KeyUp, 0xc01c)}},
        // Key names in any letter case, as screen names.
        {"key UP", {Key(Kind::KeyDown, 0x0148)}},
        {"keyup Enter", {Key(Kind::KeyUp, 0xc01c)}},
        {"keyflags 0x4148", {Key(Kind::KeyDown, 0x4148)}},
        {"keyflags 0xC01C", {Key(Kind::KeyUp, 0xc01c)}},
        {"keyflags 0x48", {Key(Kind::KeyDown, 0x0048)}},
        {"wheel 120", {Wheel(120)}},
        {"wheel -240", {Wheel(-240)}},
        {"wheel 0", {Wheel(0)}},
        {"shot out/step one.png ", {Shot{"out/step one.png"}}},
        {"", {}},
        {"   \t", {}},
        {"# a comment, move 1 2", {}},
        {"  # indented comment", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::vector<ScriptEvent> events;
        EXPECT_TRUE(ParseEventLine(c.line, events));
        EXPECT_EQ(events, c.events);
    }
}

TEST(EventScript, MalformedLinesAreRefused)
{
    // Covers missing, surplus and non-numeric arguments, a coordinate too large for a 32-bit int,
    // and hex flags without 0x or with more than four digits. Command words must be lower case,
    // although key names may be in any case.
    const char* const lines[] = {
        "move",          "move 1",         "move 1 2 3",   "move x 2",     "move 1.5 2",  "move 99999999999 1",
        "click 1",       "key",            "key home",     "key UPP",      "keyup",       "key up now",
        "keyflags 148",  "keyflags 0x",    "keyflags 0x12345", "keyflags 0xZZ", "keyflags -0x1", "wheel",
        "wheel up",      "wheel 1 2",      "shot",         "shot   ",      "jump 1 2",    "MOVE 1 2",
        "move +-1 2",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        std::vector<ScriptEvent> events;
        EXPECT_FALSE(ParseEventLine(line, events));
        // A refused line must leave the list as it was.
        EXPECT_TRUE(events.empty());
    }
}

TEST(EventScript, AScriptNamesItsFirstMalformedLine)
{
    std::vector<ScriptEvent> events;
    std::string error;
    EXPECT_TRUE(ParseEventScript("# start\nmove 1 2\r\n\nclick 3 4\n", events, error));
    // One event from the move and two from the click; the comment and the blank line add none, and
    // the "\r" before a newline is tolerated.
    EXPECT_EQ(events.size(), 3u);

    events.clear();
    EXPECT_FALSE(ParseEventScript("move 1 2\nshot a.png\nkey space\nmove x\n", events, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("key space"), std::string::npos) << error;
}

} // namespace

/*
 * Turns the text of an event script into a list of ScriptEvents. ParseEventScript splits the text
 * into lines and hands each to ParseEventLine, which trims it, picks the form by its first word
 * and appends the events it stands for. The two word tables drive the parsing, and the key table
 * also supplies the names shown in the help. Parsing stops at the first malformed line.
 */
#include "EventScript.h"

#include "KeyWords.h"
#include "ProgramTexts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

struct KeyName {
    const char* name;
    // The flags of a press; a release is made from them by adding kReleaseFlags.
    unsigned pressFlags;
};

// Names must be in lower case here, because FindKey lowers only the letters of the script.
constexpr KeyName kKeys[] = {
    {"up", kUpKey}, {"down", kDownKey}, {"left", kLeftKey}, {"right", kRightKey}, {"enter", kEnterKey},
};

struct PointerWord {
    const char* word;
    ViewInput::Kind kind;
};

// Words that stand for exactly one event; click makes two and is handled in ParseEventLine.
constexpr PointerWord kPointerWords[] = {
    {"move", ViewInput::Kind::MouseMove},
    {"down", ViewInput::Kind::LButtonDown},
    {"up", ViewInput::Kind::LButtonUp},
    {"dblclick", ViewInput::Kind::LButtonDblClk},
};

// The carriage return counts as blank because std::getline cuts only at the newline, which leaves
// one at the end of each line of a CRLF script.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Runs of blanks count as one separator, so no empty words come out; blank text gives an empty
// list.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Succeeds only if the whole text is one number that fits an int: "12px", an empty text and an
// overflow all fail. After a failure value may already have changed, as "12px" stores 12.
bool ParseInt(const std::string& text, int& value, int base = 10)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus but no plus, so one leading plus is skipped. "+5" gives 5,
    // while "+-5" keeps its plus and fails.
    if (base == 10 && last - first > 1 && first[0] == '+' && first[1] != '-')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value, base);
    return error == std::errc() && end == last && first != last;
}

// Accepts 0x followed by one to four characters, so the largest value is 0xFFFF.
bool ParseFlags(const std::string& text, unsigned& flags)
{
    if (text.size() < 3 || text.size() > 6 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    int value = 0;
    // from_chars also takes a minus in base 16, so "0x-1" would parse as -1 without the check for
    // negative values.
    if (!ParseInt(text.substr(2), value, 16) || value < 0)
        return false;
    flags = unsigned(value);
    return true;
}

// Matches the exact letter case, unlike FindKey. The result points into the constant table; null
// means the word is some other verb.
const PointerWord* FindPointerWord(const std::string& verb)
{
    for (const PointerWord& word : kPointerWords) {
        if (verb == word.word)
            return &word;
    }
    return nullptr;
}

// In any letter case, as screen names are.
const KeyName* FindKey(const std::string& name)
{
    for (const KeyName& key : kKeys) {
        const std::string_view known = key.name;
        // The sizes are compared first because std::equal takes its length from name alone. The
        // cast is needed because std::tolower is undefined for negative char values.
        if (name.size() == known.size() && std::equal(name.begin(), name.end(), known.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return &key;
    }
    return nullptr;
}

} // namespace

std::string EventScriptForms()
{
    std::string keys;
    for (const KeyName& key : kKeys)
        keys += std::string(keys.empty() ? "" : " ") + key.name;
    // The text is translated before the key names are filled in, so the translations hold %1 and
    // need no change when a key is added.
    return Filled(
        ProgramTexts::translate(
            "orvanta-render",
            "  move X Y       the pointer moves to X, Y (pane pixels; the display is 72,122 to 312,442)\n"
            "  down X Y       the left button goes down at X, Y\n"
            "  up X Y         the left button comes up at X, Y\n"
            "  dblclick X Y   the second press of a double-click\n"
            "  click X Y      down then up\n"
            "  key NAME       a key goes down; NAME, in any letter case: %1\n"
            "  keyup NAME     the key comes up\n"
            "  keyflags 0xHHHH  a raw keystroke flags word; bit 0x8000 makes it a release\n"
            "  wheel DELTA    one step: above 0 of the signal picture (0 to 5), else of the battery (0 to 3)\n"
            "  shot FILE.png  write the pane as it is now\n"
            "Blank lines and lines starting with # are skipped; after each event the pending repaint is painted.\n"),
        {keys});
}

// Each form is checked completely before its first push_back, which is what leaves events
// untouched when the line is malformed. A new form has to keep that order.
bool ParseEventLine(const std::string& line, std::vector<ScriptEvent>& events)
{
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#')
        return true;
    const std::vector<std::string> words = Words(text);
    // The trimmed text is not empty, so there is at least one word.
    const std::string& verb = words[0];

    if (verb == "shot") {
        // The rest of the line is the file name, spaces and all.
        Shot shot{Trimmed(text.substr(verb.size()))};
        // "shot my pane.png" leaves "my pane.png" here, while "shot" alone leaves nothing and is
        // malformed.
        if (shot.file.empty())
            return false;
        events.push_back(std::move(shot));
        return true;
    }
    ViewInput event;
    const PointerWord* pointer = FindPointerWord(verb);
    if (pointer || verb == "click") {
        if (words.size() != 3 || !ParseInt(words[1], event.x) || !ParseInt(words[2], event.y))
            return false;
        if (pointer) {
            event.kind = pointer->kind;
            events.push_back(event);
            return true;
        }
        // A click is a press and a release at one point.
        event.kind = ViewInput::Kind::LButtonDown;
        // push_back stores a copy, so the same event can be changed to the release and pushed
        // again with its position kept.
        events.push_back(event);
        event.kind = ViewInput::Kind::LButtonUp;
        events.push_back(event);
        return true;
    }
    // Every form from here on takes exactly one argument.
    if (words.size() != 2)
        return false;
    if (verb == "key" || verb == "keyup") {
        const KeyName* key = FindKey(words[1]);
        if (!key)
            return false;
        event.kind = verb == "key" ? ViewInput::Kind::KeyDown : ViewInput::Kind::KeyUp;
        event.nFlags = verb == "key" ? key->pressFlags : key->pressFlags | kReleaseFlags;
    } else if (verb == "keyflags") {
        if (!ParseFlags(words[1], event.nFlags))
            return false;
        // The release bit inside the raw flags decides the kind: 0x8001 is a key coming up, 0x0001
        // a key going down.
        event.kind = (event.nFlags & kReleased) ? ViewInput::Kind::KeyUp : ViewInput::Kind::KeyDown;
    } else if (verb == "wheel") {
        // The delta may carry a sign, and 0 is accepted as well.
        if (!ParseInt(words[1], event.zDelta))
            return false;
        event.kind = ViewInput::Kind::MouseWheel;
    } else {
        return false;
    }
    events.push_back(event);
    return true;
}

// Events from the lines before a malformed one stay in events, so a caller has to look at the
// result before using them.
bool ParseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    // Counts from 1 and includes blank and comment lines, so the number in the message matches the
    // one an editor shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!ParseEventLine(line, events)) {
            error = Filled(ProgramTexts::translate("orvanta-render", "line %1: malformed event \"%2\""),
                           {std::to_string(number), Trimmed(line)});
            return false;
        }
    }
    return true;
}

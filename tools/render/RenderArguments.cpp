/*
 * Turns orvanta-render's command line into a RenderArguments and builds the help and usage texts
 * from the same option table. RenderSyntax joins that table with a summary, the screen list and
 * the event script forms; ParseRenderArguments hands it to ParseCommand and then picks the values
 * out by option name. Numbers, sizes, points and screens go through small parsers that rest on
 * ParseNumber and give nullopt for text they cannot take in full. File and folder names are passed
 * on unchecked.
 */
#include "RenderArguments.h"

#include "EventScript.h"
#include "ProgramTexts.h"
#include "ScreenId.h"

#include <QtGlobal>

#include <cctype>
#include <charconv>

namespace {

using ProgramTexts::translate;

// Keeps a pane's back buffer within a few hundred megabytes.
constexpr int kLargestSide = 8192;

// A null second column marks a switch, read below with Has; the other options name a value, read
// with Value. The option names are repeated as strings in ParseRenderArguments, so a new or
// renamed option needs a change in both places. QT_TRANSLATE_NOOP only marks a text for
// translation and leaves it as it is here. The 8192 in the --size text repeats kLargestSide and
// has to follow it.
constexpr CommandOption kRenderOptions[] = {
    {"-C", "DIR",
     QT_TRANSLATE_NOOP("orvanta-render", "work in DIR as the desktop program does when started there: its\n"
                                         "cfg\\cfg.ini names the theme (default: the current folder); nothing is\n"
                                         "written there")},
    {"--screen", "S",
     QT_TRANSLATE_NOOP("orvanta-render", "start on screen S: a number or a name below, in any letter case, with or\n"
                                         "without SCREEN_ (default: the idle screen)")},
    {"--option-menu", nullptr, QT_TRANSLATE_NOOP("orvanta-render", "start with the option menu open")},
    {"--thumbnails", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "start with the thumbnail view on (the file manager and the memory\n"
                                         "card show it)")},
    {"--events", "FILE",
     QT_TRANSLATE_NOOP("orvanta-render", "replay the event script FILE after the first paint (- reads standard\n"
                                         "input); the lines it may hold are below")},
    {"--out", "FILE.png", QT_TRANSLATE_NOOP("orvanta-render", "write the pane after the last event as a PNG")},
    {"--state", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "print the view's state after the last event as one JSON object")},
    {"--lookups", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "print each theme picture the last paint looked up: its id, a tab, and\n"
                                         "the file that loaded, or - when none did")},
    {"--size", "WxH",
     QT_TRANSLATE_NOOP("orvanta-render", "the pane's width and height, 1 to 8192 pixels each (default: the phone\n"
                                         "body and the path labels)")},
    {"--no-cache", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "read every picture and ini file from disk at each use (same pixels)")},
    {"--contact-sheet", "FILE.png",
     QT_TRANSLATE_NOOP("orvanta-render", "write every screen, with and without its option menu, as one\n"
                                         "labelled grid of display-sized tiles")},
    {"--at", "X,Y",
     QT_TRANSLATE_NOOP("orvanta-render",
                       "print the elements covering pane point (X, Y), topmost first, one a line:\n"
                       "picture ID FILE L,T,R,B / text TEXT FONT_SECTION L,T,R,B / fill #RRGGBB - L,T,R,B")},
    {"--elements", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "print every element of the last paint in drawing order as one JSON array")},
    {"--mark-missing", nullptr,
     QT_TRANSLATE_NOOP("orvanta-render", "hatch missing and default_icons\\ pictures over the display (also in\n"
                                         "--contact-sheet)")},
};

std::string Upper(std::string text)
{
    // toupper is undefined for negative values other than EOF, and a plain char above 0x7F can be
    // negative, hence the cast.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Takes decimal digits and nothing else. from_chars would accept a leading minus, so the first
// character must be a digit; end != last turns down trailing text as in "12x", and a number too
// large for int comes back as an error. The empty test has to stand before text[0] is read.
std::optional<int> ParseNumber(const std::string& text)
{
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// Splits at the first x, so "640x480" gives 640 and 480, while "640x480x2" fails because "480x2"
// is no number. A missing side is an empty string, which ParseNumber refuses.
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
    // ParseNumber takes no sign, so the minus is cut off first and put back after: "-5" is read as
    // 5 and returned as -5, while "--5" fails. Negating cannot overflow, as the value read is
    // between 0 and INT_MAX.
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

std::string ScreenList()
{
    std::string text = translate("orvanta-render", "screens:") + "\n ";
    std::size_t column = 1;
    for (int screen = 0; screen < kScreenCount; ++screen) {
        std::string entry = " ";
        entry += std::to_string(screen);
        entry += " ";
        // Skips the seven characters of SCREEN_, so each name in kScreenNames has to begin with
        // that prefix.
        entry += kScreenNames[screen] + 7;
        // column counts the characters on the current line, starting at 1 for the leading space.
        // An entry of 11 characters at column 90 would reach 101 and opens a new line; at column
        // 89 it still fits.
        if (column + entry.size() > 100) {
            text += "\n ";
            column = 1;
        }
        text += entry;
        column += entry.size();
    }
    return text + "\n";
}

} // namespace

// Built anew at each call, so its texts come out in the language loaded by then; the messages have
// to be loaded first.
CommandSyntax RenderSyntax()
{
    CommandSyntax syntax("orvanta-render", kRenderOptions);
    syntax.textContext = "orvanta-render";
    syntax.summary = translate("orvanta-render",
                               "Draws the desktop program's preview without a window and writes what the pane shows.");
    syntax.details = "\n";
    syntax.details += ScreenList();
    syntax.details += "\n" + translate("orvanta-render", "event script lines (--events), one event a line:") + "\n";
    syntax.details += EventScriptForms();
    return syntax;
}

std::string RenderHelp()
{
    const CommandSyntax syntax[] = {RenderSyntax()};
    return HelpText(
        "orvanta-render", syntax,
        translate("orvanta-render",
                  "--out, --events and shot files are named from the folder the program was started in, not from -C.\n"
                  "exit status: 0 done; 1 an output could not be written; 2 a bad argument, an unreadable events\n"
                  "file or a malformed event line (nothing is written then)\n"));
}

std::string RenderUsage()
{
    const CommandSyntax syntax[] = {RenderSyntax()};
    return UsageText("orvanta-render", syntax);
}

// Text that ParseNumber accepts is settled as a number, and one past the last screen fails without
// being tried as a name. Other text is put in upper case and given the prefix if it lacks it:
// "mainmenu" becomes SCREEN_MAINMENU, which must equal a whole entry of kScreenNames.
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
    const std::optional<GivenCommand> given = ParseCommand(RenderSyntax(), args, error);
    if (!given)
        return std::nullopt;
    RenderArguments parsed;
    parsed.workDir = given->Value("-C");
    parsed.eventsFile = given->Value("--events");
    parsed.outFile = given->Value("--out");
    parsed.contactSheet = given->Value("--contact-sheet");
    parsed.optionMenu = given->Has("--option-menu");
    parsed.thumbnails = given->Has("--thumbnails");
    parsed.printState = given->Has("--state");
    parsed.printLookups = given->Has("--lookups");
    parsed.noCache = given->Has("--no-cache");
    parsed.printElements = given->Has("--elements");
    parsed.markMissing = given->Has("--mark-missing");
    // Has decides whether the option was given, so text that does not parse is an error instead of
    // passing for an absent option. The same holds for --screen and --size below.
    if (given->Has("--at")) {
        parsed.at = ParsePoint(given->Value("--at"));
        if (!parsed.at) {
            error = Filled(translate("orvanta-render", "--at: \"%1\" is not X,Y"), {given->Value("--at")});
            return std::nullopt;
        }
    }
    if (given->Has("--screen")) {
        parsed.screen = ParseScreen(given->Value("--screen"));
        if (!parsed.screen) {
            // The 0 to 14 is written out in this message, unlike the size limit further down,
            // which is filled in from kLargestSide; it has to follow kScreenCount.
            error =
                Filled(translate("orvanta-render", "--screen: no screen \"%1\" (0 to 14 or a name such as MAINMENU)"),
                       {given->Value("--screen")});
            return std::nullopt;
        }
    }
    if (given->Has("--size")) {
        parsed.size = ParseSize(given->Value("--size"));
        if (!parsed.size) {
            error = Filled(translate("orvanta-render", "--size: \"%1\" is not WIDTHxHEIGHT (1 to %2)"),
                           {given->Value("--size"), std::to_string(kLargestSide)});
            return std::nullopt;
        }
    }
    return parsed;
}

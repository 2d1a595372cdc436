/*
 * Plays a table of short input scripts and checks the state each one leaves behind. A row holds a
 * start state, the event lines and the expected screen, menu flag, view flag, icon focus and
 * levels, and the parameterised test runs once for each row. Every run writes the fixture files,
 * builds a new phone, starts it, plays the events and then compares the view's members with the
 * row, so no row depends on what another left. Rows fill the fields by position and leave the tail
 * to the defaults, so reordering or inserting a field changes the meaning of the whole table.
 */
#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace {

// One replay: the start state, the event lines, and what the phone shows after them.
struct Script {
    // Serves twice: PrintTo prints it as it stands, and ScriptName turns it into part of the
    // test's name. Two rows must therefore differ in more than punctuation, since "a-b" and "a b"
    // would both become a_b and gtest wants names to be unique within a suite.
    const char* name;
    // Any int is accepted here, not just the named screens: one row starts at 15, clicks the right
    // soft key and expects to be at 15 still.
    int start = SCREEN_IDLE;
    // Whether the menu is already open when the first event arrives, which decides what a click on
    // the display hits. On the idle screen, entry 2 runs from 406 - 3 * 24 = 334 to 406 - 2 * 24 =
    // 358, so with the menu open "click 100 346" lands in it and leads to the create-message
    // screen.
    bool bOptionMenu = false;
    // The view to start in matters for the same click: at (100, 200) the first thumbnail opens the
    // memory card, while in the list that y is the bottom edge of the first row and nothing opens.
    bool bThumbnails = false;
    // One event to a line, played in order. A click is a press with its release, but a dblclick is
    // only the second press and needs an "up" line of its own: "dblclick 250 420" alone stays on
    // the idle screen, and with "up 250 420" after it the main menu opens.
    const char* events = "";
    // The default is the idle screen, not the start screen. A row that begins elsewhere and
    // expects to stay there has to name its screen twice, as "tools opens nothing" does with the
    // main menu.
    int screen = SCREEN_IDLE;
    // The default expects a closed menu, so a row that starts with an open one and keeps it must
    // say true. Changing the screen does not close the menu in every case: the music key pressed
    // over the calculator's open menu reaches the multimedia list with the flag still set, whereas
    // the tabs screen clears it.
    bool optionAfter = false;
    // The flag belongs to the view and not to one visit of a screen. Switched on in the file
    // manager, it is still on after going back to the main menu and opening the file manager
    // again. A second click on the key turns it off, and the key works on the memory card too.
    bool thumbnailsAfter = false;
    // Compared on every screen, not only on the main menu, so a row that focuses an icon and opens
    // its screen must give that icon's rectangle. The icons are 49 x 49, with columns at x 89, 168
    // and 247 and rows at y 165, 240 and 315. "move 110 185" thus gives {89, 165, 138, 214}, and a
    // further move to (150, 190) falls between 138 and 168 and keeps it.
    Rect focus = kInitialFocus;
    // Runs from 0 to 5 and then wraps, one step for each forward wheel event whatever its size.
    // From 3, three events give 4, 5 and 0, and six come back to 3; a single "wheel 240" gives 4.
    int signal = 3;
    // Backward wheel events step this one upwards through 0 to 3. From 3, one event wraps to 0 and
    // four come back to 3. A movement of 0 counts as backward, so two "wheel 0" lines end at 1.
    int battery = 3;
};

// Points used below (default theme heights): the right soft-key band is
// 192 < x < 312, 406 < y < 442; the left one 72 < x < 192; the music key
// 95 < x < 130, 555 < y < 590; the change-view key 256 < x < 300, 716 < y < 744.
// The idle screen's option entries are 24 high from y 406 upwards: entry 2 is
// (72, 334, 222, 358); the main menu's entry 0 is (72, 382, 224, 406).
const Script kScripts[] = {
    // The back table, every row.
    {"back from idle", SCREEN_IDLE, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from main menu", SCREEN_MAINMENU, false, false, "click 250 420", SCREEN_IDLE},
    {"back from multimedia", SCREEN_MULTIMEDIA, false, false, "click 250 420", SCREEN_MYMEDIA},
    {"back from FM radio", SCREEN_FMRADIO, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from music player", SCREEN_MUSICPLAYER, false, false, "click 250 420", SCREEN_MULTIMEDIA},
    {"back from my media", SCREEN_MYMEDIA, false, false, "click 250 420", SCREEN_IDLE},
    {"back from messages", SCREEN_MESSAGES, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from popup", SCREEN_POPUP, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from file manager", SCREEN_FILEMANAGER, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from memory card", SCREEN_MEMORYCARD, false, false, "click 250 420", SCREEN_FILEMANAGER},
    {"back from profiles", SCREEN_PROFILES, false, false, "click 250 420", SCREEN_POPUP},
    {"back from calculator", SCREEN_CALCULATOR, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from tabs", SCREEN_TABS, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from contacts", SCREEN_CONTACTS, false, false, "click 250 420", SCREEN_MAINMENU},
    {"back from create message", SCREEN_CREATEMESSAGE, false, false, "click 250 420", SCREEN_IDLE},
    {"a screen value outside the table stays", 15, false, false, "click 250 420", 15},

    // The music key: a press switches, a double-click opens the player.
    {"music key from idle", SCREEN_IDLE, false, false, "click 110 570", SCREEN_MULTIMEDIA},
    {"music key from the calculator's open menu", SCREEN_CALCULATOR, true, false, "click 110 570", SCREEN_MULTIMEDIA,
     true},
    {"music key double-click", SCREEN_MAINMENU, false, false, "click 110 570\ndblclick 110 570\nup 110 570",
     SCREEN_MUSICPLAYER},
    {"back out of the music player", SCREEN_IDLE, false, false,
     "click 110 570\ndblclick 110 570\nup 110 570\nclick 250 420\nclick 250 420\nclick 250 420", SCREEN_IDLE},
    {"a double-click elsewhere does nothing", SCREEN_IDLE, false, false, "dblclick 250 420", SCREEN_IDLE},
    {"a double-click's second press on the back key still releases", SCREEN_IDLE, false, false,
     "dblclick 250 420\nup 250 420", SCREEN_MAINMENU},

    // The option menu's two active entries, and the others.
    {"create message from the idle menu", SCREEN_IDLE, true, false, "click 100 346", SCREEN_CREATEMESSAGE, false},
    {"another idle entry does nothing", SCREEN_IDLE, true, false, "click 100 394", SCREEN_IDLE, true},
    // The tabs screen closes the menu when it is drawn.
    {"view memory from the main menu", SCREEN_MAINMENU, true, false, "click 100 394", SCREEN_TABS, false},
    {"another main-menu entry does nothing", SCREEN_MAINMENU, true, false, "click 100 346", SCREEN_MAINMENU, true},
    {"entry 1 does nothing on the main menu", SCREEN_MAINMENU, true, false, "click 100 370", SCREEN_MAINMENU, true},
    {"the right key closes the menu and stays", SCREEN_IDLE, true, false, "click 250 420", SCREEN_IDLE, false},
    {"the right key closes the main menu's menu", SCREEN_MAINMENU, true, false, "click 250 420", SCREEN_MAINMENU,
     false},

    // The left soft key.
    {"left key opens the menu", SCREEN_IDLE, false, false, "click 100 420", SCREEN_IDLE, true},
    {"left key keeps an open menu open", SCREEN_IDLE, true, false, "click 100 420", SCREEN_IDLE, true},
    {"left key opens the calculator's menu", SCREEN_CALCULATOR, false, false, "click 100 420", SCREEN_CALCULATOR, true},
    {"left key on the tabs screen shows no menu", SCREEN_TABS, false, false, "click 100 420", SCREEN_TABS, false},
    {"left key never opens create message's menu", SCREEN_CREATEMESSAGE, false, false, "click 100 420",
     SCREEN_CREATEMESSAGE, false},

    // Main-menu icons: the focused one opens its screen.
    {"the first focus opens contacts", SCREEN_MAINMENU, false, false, "click 190 260", SCREEN_CONTACTS},
    {"settings opens the popup", SCREEN_MAINMENU, false, false, "move 190 185\nclick 190 185", SCREEN_POPUP, false,
     false, {168, 165, 217, 214}},
    {"radio opens the FM radio", SCREEN_MAINMENU, false, false, "move 270 185\nclick 270 185", SCREEN_FMRADIO, false,
     false, {247, 165, 296, 214}},
    {"file manager", SCREEN_MAINMENU, false, false, "move 110 260\nclick 110 260", SCREEN_FILEMANAGER, false, false,
     {89, 240, 138, 289}},
    {"messages", SCREEN_MAINMENU, false, false, "move 110 335\nclick 110 335", SCREEN_MESSAGES, false, false,
     {89, 315, 138, 364}},
    {"calculator", SCREEN_MAINMENU, false, false, "move 270 335\nclick 270 335", SCREEN_CALCULATOR, false, false,
     {247, 315, 296, 364}},
    {"tools opens nothing", SCREEN_MAINMENU, false, false, "move 110 185\nclick 110 185", SCREEN_MAINMENU, false,
     false, {89, 165, 138, 214}},
    {"multimedia opens nothing", SCREEN_MAINMENU, false, false, "move 270 260\nclick 270 260", SCREEN_MAINMENU, false,
     false, {247, 240, 296, 289}},
    {"an entry off the display takes the focus", SCREEN_MAINMENU, false, false, "move 500 400\nclick 500 400",
     SCREEN_MAINMENU, false, false, {489, 390, 538, 439}},
    {"a release on an unfocused icon does nothing", SCREEN_MAINMENU, false, false, "click 110 335", SCREEN_MAINMENU},
    {"pressed on the focused icon, released on another", SCREEN_MAINMENU, false, false, "down 190 260\nup 270 335",
     SCREEN_MAINMENU},
    {"the icons do not follow under an open menu", SCREEN_MAINMENU, true, false, "move 270 185", SCREEN_MAINMENU,
     true},

    // First rows that open the next list: the popup's "配置表" is (72, 164, 312, 200),
    // the file manager's "内存卡" (72, 159, 312, 200).
    {"the profiles from the popup", SCREEN_POPUP, false, false, "click 100 180", SCREEN_PROFILES},
    {"the popup's first row's edge", SCREEN_POPUP, false, false, "click 100 164", SCREEN_POPUP},
    {"settings, then its first row", SCREEN_MAINMENU, false, false, "move 190 185\nclick 190 185\nclick 100 180",
     SCREEN_PROFILES, false, false, {168, 165, 217, 214}},
    {"the popup's other rows open nothing", SCREEN_POPUP, false, false, "move 100 220\nclick 100 220", SCREEN_POPUP},
    {"the memory card from the file manager", SCREEN_FILEMANAGER, false, false, "click 100 180", SCREEN_MEMORYCARD},
    {"the memory card from the first thumbnail", SCREEN_FILEMANAGER, false, true, "click 100 200", SCREEN_MEMORYCARD,
     false, true},
    {"the first row's edge", SCREEN_FILEMANAGER, false, false, "click 100 200", SCREEN_FILEMANAGER},
    {"the memory card's first row opens nothing", SCREEN_MEMORYCARD, false, false, "click 100 180",
     SCREEN_MEMORYCARD},
    {"a contact opens nothing", SCREEN_CONTACTS, false, false, "move 100 180\nclick 100 180", SCREEN_CONTACTS},

    // The change-view key.
    {"change view in the file manager", SCREEN_FILEMANAGER, false, false, "click 278 730", SCREEN_FILEMANAGER, false,
     true},
    {"change view twice", SCREEN_FILEMANAGER, false, false, "click 278 730\nclick 278 730", SCREEN_FILEMANAGER},
    {"change view on the memory card", SCREEN_MEMORYCARD, false, true, "click 278 730", SCREEN_MEMORYCARD},
    {"change view elsewhere does nothing", SCREEN_IDLE, false, false, "click 278 730", SCREEN_IDLE},
    {"the thumbnail view outlives the screen", SCREEN_FILEMANAGER, false, false,
     "click 278 730\nclick 250 420\nmove 110 260\nclick 110 260", SCREEN_FILEMANAGER, false, true,
     {89, 240, 138, 289}},

    // Zone edges are outside the zones.
    {"right band left edge", SCREEN_IDLE, false, false, "click 192 420", SCREEN_IDLE},
    {"right band right edge", SCREEN_IDLE, false, false, "click 312 420", SCREEN_IDLE},
    {"right band top edge", SCREEN_IDLE, false, false, "click 250 406", SCREEN_IDLE},
    {"right band bottom edge", SCREEN_IDLE, false, false, "click 250 442", SCREEN_IDLE},
    {"right band just inside", SCREEN_IDLE, false, false, "click 193 407", SCREEN_MAINMENU},
    {"right band far corner just inside", SCREEN_IDLE, false, false, "click 311 441", SCREEN_MAINMENU},
    {"left band left edge", SCREEN_IDLE, false, false, "click 72 420", SCREEN_IDLE},
    {"left band just inside", SCREEN_IDLE, false, false, "click 73 441", SCREEN_IDLE, true},
    {"left band top edge", SCREEN_IDLE, false, false, "click 100 406", SCREEN_IDLE},
    {"music key left edge", SCREEN_IDLE, false, false, "click 95 570", SCREEN_IDLE},
    {"music key bottom edge", SCREEN_IDLE, false, false, "click 110 590", SCREEN_IDLE},
    {"music key just inside", SCREEN_IDLE, false, false, "click 96 556", SCREEN_MULTIMEDIA},
    {"music key right edge", SCREEN_IDLE, false, false, "click 130 570", SCREEN_IDLE},
    {"change view left edge", SCREEN_FILEMANAGER, false, false, "click 256 730", SCREEN_FILEMANAGER},
    {"change view top edge", SCREEN_FILEMANAGER, false, false, "click 278 716", SCREEN_FILEMANAGER},
    {"change view just inside", SCREEN_FILEMANAGER, false, false, "click 299 743", SCREEN_FILEMANAGER, false, true},
    {"an icon's edge", SCREEN_MAINMENU, false, false, "click 168 260", SCREEN_MAINMENU},
    {"an option entry's edge", SCREEN_IDLE, true, false, "click 100 358", SCREEN_IDLE, true},

    // Outside every zone, and presses released elsewhere.
    {"outside the phone", SCREEN_IDLE, false, false, "click 10 10\nclick 350 300\nclick 200 600\nclick 380 790",
     SCREEN_IDLE},
    {"the display outside its items", SCREEN_MAINMENU, false, false, "click 150 150\nclick 80 300", SCREEN_MAINMENU},
    {"pressed on the back key, released outside", SCREEN_IDLE, false, false, "down 250 420\nup 250 460", SCREEN_IDLE},
    {"pressed outside, released on the back key", SCREEN_IDLE, false, false, "down 250 460\nup 250 420",
     SCREEN_MAINMENU},
    {"pressed on the music key, released outside", SCREEN_IDLE, false, false, "down 110 570\nup 10 10",
     SCREEN_MULTIMEDIA},
    {"pressed on the left key, released on the right", SCREEN_IDLE, false, false, "down 100 420\nup 250 420",
     SCREEN_MAINMENU},

    // Keys never change the state.
    {"keys on the main menu", SCREEN_MAINMENU, false, false,
     "key up\nkeyup up\nkey down\nkeyup down\nkey left\nkeyup left\nkey right\nkeyup right\nkey enter\nkeyup enter",
     SCREEN_MAINMENU},
    {"keypad keys and repeats", SCREEN_IDLE, true, false,
     "keyflags 0x0048\nkeyflags 0xc048\nkeyflags 0x011c\nkeyflags 0x4148\nkeyflags 0x8148", SCREEN_IDLE, true},
    {"keys on the calculator", SCREEN_CALCULATOR, false, false, "key up\nkeyup up\nkey enter\nkeyup enter",
     SCREEN_CALCULATOR},

    // The wheel steps a level per event and wraps at the top.
    {"three forward steps", SCREEN_IDLE, false, false, "wheel 120\nwheel 120\nwheel 120", SCREEN_IDLE, false, false,
     kInitialFocus, 0, 3},
    {"a full signal turn", SCREEN_MAINMENU, false, false,
     "wheel 1\nwheel 1\nwheel 1\nwheel 1\nwheel 1\nwheel 1", SCREEN_MAINMENU, false, false, kInitialFocus, 3, 3},
    {"one backward step wraps the battery", SCREEN_IDLE, false, false, "wheel -120", SCREEN_IDLE, false, false,
     kInitialFocus, 3, 0},
    {"no movement counts as backward", SCREEN_IDLE, false, false, "wheel 0\nwheel 0", SCREEN_IDLE, false, false,
     kInitialFocus, 3, 1},
    {"two notches in one event are one step", SCREEN_CALCULATOR, false, false, "wheel 240\nwheel -240",
     SCREEN_CALCULATOR, false, false, kInitialFocus, 4, 0},
    {"a full battery turn", SCREEN_IDLE, false, false, "wheel -1\nwheel -1\nwheel -1\nwheel -1", SCREEN_IDLE, false,
     false, kInitialFocus, 3, 3},

    // Pointer moves only move the focus.
    {"hovering moves the icon focus", SCREEN_MAINMENU, false, false, "move 110 185", SCREEN_MAINMENU, false, false,
     {89, 165, 138, 214}},
    {"a gap between icons keeps the focus", SCREEN_MAINMENU, false, false, "move 110 185\nmove 150 190",
     SCREEN_MAINMENU, false, false, {89, 165, 138, 214}},
    {"icons do not follow on the idle screen", SCREEN_IDLE, false, false, "move 110 185", SCREEN_IDLE},
};

// gtest finds this overload through argument-dependent lookup, so it has to stay in the same
// namespace as Script. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const Script& script, std::ostream* out) { *out << script.name; }

// gtest constructs a new fixture object for each row, so the working directory is set up and torn
// down around every single replay.
struct TransitionScripts : ::testing::TestWithParam<Script> {
    // Outlives the phone, which is a local of the test body and is destroyed when the body ends.
    ScopedWorkDir dir;
};

// The order of the steps counts: files, phone, start state, events, and only then the comparisons.
// Nothing is checked between events, so a row with several lines vouches for the final state
// alone.
TEST_P(TransitionScripts, EndWhereTheTablesSay)
{
    const Script& script = GetParam();
    // Comes before the phone is constructed, so whatever the phone reads while it is built finds
    // the fixture's files.
    WriteInputFixture();
    ReplayPhone phone;
    // Only the screen and the two flags are passed in. The focus and the levels are not, so a
    // started phone must already have kInitialFocus, signal 3 and battery 3, or the rows that rely
    // on those defaults would fail.
    phone.Start(script.start, script.bOptionMenu, script.bThumbnails);
    // Stops here if the replay reports failure, since the comparisons below would then judge a
    // state that the row does not describe. The event lines go into the message.
    ASSERT_TRUE(phone.Play(script.events)) << script.events;

    const CLumvexView& view = phone.View();
    // From here on the checks are EXPECTs, so one run shows every member that differs. A wrong
    // screen often comes with a wrong menu flag, and seeing both helps to find the cause.
    EXPECT_EQ(view.m_nScreen, script.screen);
    EXPECT_EQ(view.m_bOptionMenu, script.optionAfter);
    EXPECT_EQ(view.m_bThumbnailView, script.thumbnailsAfter);
    EXPECT_EQ(view.m_rcFocus, script.focus);
    // The focus is held twice, as a bare rectangle and within the current menu item, and the two
    // must agree. A change that updates just one of them fails here, even on rows that never touch
    // the icons.
    EXPECT_EQ(view.m_curMenuItem.rect, script.focus);
    EXPECT_EQ(view.m_nSignalLevel, script.signal);
    EXPECT_EQ(view.m_nBatteryLevel, script.battery);
}

// gtest takes only letters, digits and underscores in a parameter's name, so each other character
// becomes an underscore. "back from FM radio" gives back_from_FM_radio. Neighbouring underscores
// are not merged: the comma and space in "settings, then its first row" leave two.
std::string ScriptName(const ::testing::TestParamInfo<Script>& info)
{
    std::string name;
    // The cast matters because isalnum is defined only for EOF and values that fit an unsigned
    // char, and a plain char can be negative for bytes outside ASCII.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A row added to kScripts becomes a test with no further code. The full names look like
// Replays/TransitionScripts.EndWhereTheTablesSay/back_from_idle, so a gtest filter can pick out a
// single row.
INSTANTIATE_TEST_SUITE_P(Replays, TransitionScripts, ::testing::ValuesIn(kScripts), ScriptName);

} // namespace

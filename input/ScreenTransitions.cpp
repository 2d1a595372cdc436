/*
 * Answers which screen follows another, from constant tables and without any state of its own.
 * Three of the lookups go by the current screen through ScreenRow, while the menu lookup searches
 * an image id for known substrings. A screen or id without a row gives an empty result, and it is
 * left to the caller to decide what that means.
 */
#include "ScreenTransitions.h"

#include "ScreenTable.h"

namespace {

struct BackRow {
    int nScreen;
    int nTo;
};

constexpr BackRow kBackTable[] = {
    {SCREEN_IDLE, SCREEN_MAINMENU},
    {SCREEN_MAINMENU, SCREEN_IDLE},
    {SCREEN_MULTIMEDIA, SCREEN_MYMEDIA},
    {SCREEN_FMRADIO, SCREEN_MAINMENU},
    {SCREEN_MUSICPLAYER, SCREEN_MULTIMEDIA},
    {SCREEN_MYMEDIA, SCREEN_IDLE},
    {SCREEN_MESSAGES, SCREEN_MAINMENU},
    {SCREEN_POPUP, SCREEN_MAINMENU},
    {SCREEN_FILEMANAGER, SCREEN_MAINMENU},
    {SCREEN_MEMORYCARD, SCREEN_FILEMANAGER},
    {SCREEN_PROFILES, SCREEN_POPUP},
    {SCREEN_CALCULATOR, SCREEN_MAINMENU},
    {SCREEN_TABS, SCREEN_MAINMENU},
    {SCREEN_CONTACTS, SCREEN_MAINMENU},
    {SCREEN_CREATEMESSAGE, SCREEN_IDLE},
};
// This table alone is held to the check; the option and first-row tables list just the screens
// where that action leads somewhere.
static_assert(OneRowPerScreen(kBackTable));

struct MenuImageRow {
    const char* substring;
    int nScreen;
};

// Searched in this order: an id holding both "radio" and "fm" opens the radio.
constexpr MenuImageRow kMenuImageTable[] = {
    {"radio", SCREEN_FMRADIO},        {"msg", SCREEN_MESSAGES},         {"settings", SCREEN_POPUP},
    {"fm", SCREEN_FILEMANAGER},       {"calculator", SCREEN_CALCULATOR}, {"ctact", SCREEN_CONTACTS},
};

constexpr OptionTransition kOptionTable[] = {
    {SCREEN_IDLE, 2, SCREEN_CREATEMESSAGE, true},  // "创建信息"
    {SCREEN_MAINMENU, 0, SCREEN_TABS, false},       // "查看内存"; the tabs screen closes the menu when drawn
};

struct FirstRowRow {
    int nScreen;
    int nTo;
};

constexpr FirstRowRow kFirstRowTable[] = {
    {SCREEN_POPUP, SCREEN_PROFILES},          // "配置表"
    {SCREEN_FILEMANAGER, SCREEN_MEMORYCARD},  // "内存卡"
};

} // namespace

std::optional<int> BackScreen(int nScreen)
{
    if (const BackRow* row = ScreenRow(kBackTable, nScreen))
        return row->nTo;
    return std::nullopt;
}

std::optional<int> ScreenOpenedByMenuImage(const std::string& strStdImage)
{
    // The first row whose substring occurs anywhere in the id wins, with letter case significant.
    // An id holding both "settings" and "fm" therefore opens SCREEN_POPUP, so a new row's position
    // matters as much as its text.
    for (const MenuImageRow& row : kMenuImageTable) {
        if (strStdImage.find(row.substring) != std::string::npos)
            return row.nScreen;
    }
    return std::nullopt;
}

const OptionTransition* OptionTransitionFor(int nScreen)
{
    // The result points into the constant table, so the caller must not free it and has to test it
    // for null.
    return ScreenRow(kOptionTable, nScreen);
}

std::optional<int> ScreenOpenedByFirstRow(int nScreen)
{
    if (const FirstRowRow* row = ScreenRow(kFirstRowTable, nScreen))
        return row->nTo;
    return std::nullopt;
}

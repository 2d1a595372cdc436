#include "ScreenTransitions.h"

#include "ScreenId.h"

namespace {

struct BackRow {
    int nFrom;
    int nTo;
    const char* rightLabel;  // nullptr: the key has no label on that screen
};

constexpr BackRow kBackTable[kScreenCount] = {
    {SCREEN_IDLE, SCREEN_MAINMENU, "菜单"},
    {SCREEN_MAINMENU, SCREEN_IDLE, "返回"},
    {SCREEN_MULTIMEDIA, SCREEN_MYMEDIA, "返回"},
    {SCREEN_FMRADIO, SCREEN_MAINMENU, "返回"},
    {SCREEN_MUSICPLAYER, SCREEN_MULTIMEDIA, "返回"},
    {SCREEN_MYMEDIA, SCREEN_IDLE, "返回"},
    {SCREEN_MESSAGES, SCREEN_MAINMENU, "返回"},
    {SCREEN_POPUP, SCREEN_MAINMENU, "返回"},
    {SCREEN_FILEMANAGER, SCREEN_MAINMENU, "返回"},
    {SCREEN_MEMORYCARD, SCREEN_FILEMANAGER, "返回"},
    {SCREEN_PROFILES, SCREEN_POPUP, "返回"},
    {SCREEN_CALCULATOR, SCREEN_MAINMENU, "返回"},
    {SCREEN_TABS, SCREEN_MAINMENU, "返回"},
    {SCREEN_CONTACTS, SCREEN_MAINMENU, "返回"},
    {SCREEN_CREATEMESSAGE, SCREEN_IDLE, nullptr},
};

constexpr bool BackTableIndexedByScreen()
{
    for (int i = 0; i < kScreenCount; ++i) {
        if (kBackTable[i].nFrom != i)
            return false;
    }
    return true;
}
static_assert(BackTableIndexedByScreen(), "kBackTable is looked up by screen value");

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
    int nFrom;
    int nTo;
};

constexpr FirstRowRow kFirstRowTable[] = {
    {SCREEN_POPUP, SCREEN_PROFILES},          // "配置表"
    {SCREEN_FILEMANAGER, SCREEN_MEMORYCARD},  // "内存卡"
};

const BackRow* BackRowFor(int nScreen)
{
    if (nScreen < 0 || nScreen >= kScreenCount)
        return nullptr;
    return &kBackTable[nScreen];
}

} // namespace

std::optional<int> BackScreen(int nScreen)
{
    if (const BackRow* row = BackRowFor(nScreen))
        return row->nTo;
    return std::nullopt;
}

const char* BackLabel(int nScreen)
{
    const BackRow* row = BackRowFor(nScreen);
    return row ? row->rightLabel : nullptr;
}

std::optional<int> ScreenOpenedByMenuImage(const std::string& strStdImage)
{
    for (const MenuImageRow& row : kMenuImageTable) {
        if (strStdImage.find(row.substring) != std::string::npos)
            return row.nScreen;
    }
    return std::nullopt;
}

const OptionTransition* OptionTransitionFor(int nScreen)
{
    for (const OptionTransition& row : kOptionTable) {
        if (row.nScreen == nScreen)
            return &row;
    }
    return nullptr;
}

std::optional<int> ScreenOpenedByFirstRow(int nScreen)
{
    for (const FirstRowRow& row : kFirstRowTable) {
        if (row.nFrom == nScreen)
            return row.nTo;
    }
    return std::nullopt;
}

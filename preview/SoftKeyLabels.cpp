/*
 * Supplies the soft-key texts for each screen, with separate pairs for an open option menu.
 * SoftKeyLabelsFor searches the table by screen number and falls back on a common row, so callers
 * get a usable reference for any number.
 */
#include "SoftKeyLabels.h"

#include "ScreenTable.h"

namespace {

// An open option menu takes over both soft keys on every screen.
constexpr SoftKeyPair kMenuOpen{"选择", "关闭"};
constexpr SoftKeyPair kOptionsBack{"选项", "返回"};

// The bar and the pressed looks were written apart and disagree on a few screens; both are kept.
constexpr SoftKeyLabels kSoftKeyLabels[] = {
    {SCREEN_IDLE, {"选项", "菜单"}, {"选项", "菜单"}, kMenuOpen, kMenuOpen},
    {SCREEN_MAINMENU, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_MULTIMEDIA, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_FMRADIO, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_MUSICPLAYER, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_MYMEDIA, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_MESSAGES, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_POPUP, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_FILEMANAGER, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_MEMORYCARD, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_PROFILES, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_CALCULATOR, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_TABS, {nullptr, "返回"}, {nullptr, "返回"}, kMenuOpen, {nullptr, "关闭"}},
    {SCREEN_CONTACTS, kOptionsBack, kOptionsBack, kMenuOpen, kMenuOpen},
    {SCREEN_CREATEMESSAGE, {"选择", "关闭"}, {"选项", nullptr}, kMenuOpen, kMenuOpen},
};
// Adding, removing or reordering screens without changing the table to match stops the build here.
static_assert(OneRowPerScreen(kSoftKeyLabels));

// The -1 matches no screen, since the check above proves that the table's rows are numbered from 0
// up.
constexpr SoftKeyLabels kOtherScreenLabels{-1, kOptionsBack, {"选项", nullptr}, kMenuOpen, kMenuOpen};

} // namespace

// The reference is to a constant that lives as long as the program, so callers may keep it.
const SoftKeyLabels& SoftKeyLabelsFor(int nScreen)
{
    const SoftKeyLabels* labels = ScreenRow(kSoftKeyLabels, nScreen);
    return labels ? *labels : kOtherScreenLabels;
}

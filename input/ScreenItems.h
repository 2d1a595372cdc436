#pragma once

#include "ScreenTable.h"

// What the pointer finds on each screen besides the soft keys and the two body keys.

enum class TrackedItems { None, MenuIcons, ListRows };  // follow the pointer
enum class PressedItem { None, FocusedIcon, FocusedRow, FocusedRowOrCell, CalcKey };  // drawn pressed by a press
enum class ReleasedItem { None, FocusedIcon, FirstRow, Anywhere };  // act on a release

struct ScreenItems {
    int nScreen;
    TrackedItems tracked;
    PressedItem pressed;
    ReleasedItem released;
};

inline constexpr ScreenItems kScreenItems[kScreenCount] = {
    {SCREEN_IDLE, TrackedItems::None, PressedItem::None, ReleasedItem::None},
    {SCREEN_MAINMENU, TrackedItems::MenuIcons, PressedItem::FocusedIcon, ReleasedItem::FocusedIcon},
    {SCREEN_MULTIMEDIA, TrackedItems::ListRows, PressedItem::FocusedRow, ReleasedItem::None},
    {SCREEN_FMRADIO, TrackedItems::None, PressedItem::None, ReleasedItem::None},
    {SCREEN_MUSICPLAYER, TrackedItems::None, PressedItem::None, ReleasedItem::None},
    {SCREEN_MYMEDIA, TrackedItems::ListRows, PressedItem::FocusedRow, ReleasedItem::None},
    {SCREEN_MESSAGES, TrackedItems::ListRows, PressedItem::FocusedRow, ReleasedItem::None},
    {SCREEN_POPUP, TrackedItems::ListRows, PressedItem::FocusedRow, ReleasedItem::FirstRow},
    {SCREEN_FILEMANAGER, TrackedItems::ListRows, PressedItem::FocusedRowOrCell, ReleasedItem::FirstRow},
    {SCREEN_MEMORYCARD, TrackedItems::ListRows, PressedItem::FocusedRowOrCell, ReleasedItem::None},
    // The profiles and contacts rows follow the pointer but show no pressed look.
    {SCREEN_PROFILES, TrackedItems::ListRows, PressedItem::None, ReleasedItem::None},
    // A release anywhere repaints, which takes a pressed key away.
    {SCREEN_CALCULATOR, TrackedItems::None, PressedItem::CalcKey, ReleasedItem::Anywhere},
    {SCREEN_TABS, TrackedItems::None, PressedItem::None, ReleasedItem::None},
    {SCREEN_CONTACTS, TrackedItems::ListRows, PressedItem::None, ReleasedItem::None},
    {SCREEN_CREATEMESSAGE, TrackedItems::None, PressedItem::None, ReleasedItem::None},
};

static_assert(OneRowPerScreen(kScreenItems));

// A screen value outside the table has no items.
constexpr ScreenItems ScreenItemsFor(int nScreen)
{
    if (const ScreenItems* items = ScreenRow(kScreenItems, nScreen))
        return *items;
    return {nScreen, TrackedItems::None, PressedItem::None, ReleasedItem::None};
}

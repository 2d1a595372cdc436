/*
 * Numbers the simulated screens and gives their names as text. The values index kScreenNames, so
 * they must stay gapless from 0 and in the same order as the names.
 */
#pragma once

// The simulated screens, the values of CLumvexView::m_nScreen.
enum ScreenId {
    SCREEN_IDLE = 0,
    SCREEN_MAINMENU = 1,
    SCREEN_MULTIMEDIA = 2,
    SCREEN_FMRADIO = 3,
    SCREEN_MUSICPLAYER = 4,
    SCREEN_MYMEDIA = 5,
    SCREEN_MESSAGES = 6,
    SCREEN_POPUP = 7,
    SCREEN_FILEMANAGER = 8,
    SCREEN_MEMORYCARD = 9,
    SCREEN_PROFILES = 10,
    SCREEN_CALCULATOR = 11,
    SCREEN_TABS = 12,
    SCREEN_CONTACTS = 13,
    SCREEN_CREATEMESSAGE = 14,
};

// Goes up with each new screen; a name left out would leave a null pointer at the array's end.
inline constexpr int kScreenCount = 15;

// Each screen's name by value, as spelled above.
inline constexpr const char* kScreenNames[kScreenCount] = {
    "SCREEN_IDLE",       "SCREEN_MAINMENU",  "SCREEN_MULTIMEDIA", "SCREEN_FMRADIO",   "SCREEN_MUSICPLAYER",
    "SCREEN_MYMEDIA",    "SCREEN_MESSAGES",  "SCREEN_POPUP",      "SCREEN_FILEMANAGER", "SCREEN_MEMORYCARD",
    "SCREEN_PROFILES",   "SCREEN_CALCULATOR", "SCREEN_TABS",      "SCREEN_CONTACTS",  "SCREEN_CREATEMESSAGE",
};

#pragma once

#include <optional>
#include <string>

// Where the simulated phone goes from one screen: the pointer's transitions as data.

// The right soft key with the option menu closed; nothing for a value outside the screens.
std::optional<int> BackScreen(int nScreen);

// The screen a main-menu entry opens, chosen by its standard image id.
std::optional<int> ScreenOpenedByMenuImage(const std::string& strStdImage);

// The option entry that leads somewhere on a screen.
struct OptionTransition {
    int nScreen;
    int nEntry;       // index into m_aOptionItems
    int nTo;
    bool bCloseMenu;  // else the flag stays set for the next screen to deal with
};
const OptionTransition* OptionTransitionFor(int nScreen);

// The screen the first list row opens; nothing where the first row opens none.
std::optional<int> ScreenOpenedByFirstRow(int nScreen);

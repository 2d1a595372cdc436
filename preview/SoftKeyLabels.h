#pragma once

// The words on the two soft keys of each screen, shared by the bar and the pressed looks.

struct SoftKeyPair {
    const char* left;  // nullptr: no label
    const char* right;
};

struct SoftKeyLabels {
    int nScreen;
    SoftKeyPair resting;  // the bar, option menu closed
    SoftKeyPair pressed;  // a key held down, option menu closed
    SoftKeyPair restingInMenu;
    SoftKeyPair pressedInMenu;
};

// A value outside the screens gets the labels of a screen that leads back, less the pressed right one.
const SoftKeyLabels& SoftKeyLabelsFor(int nScreen);

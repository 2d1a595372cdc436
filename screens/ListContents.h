#pragma once

// The sample rows of the list screens and the tools popup, in row order: captions, the list
// icons and, on the two file-manager screens, the thumbnail pictures of the same entries.

inline constexpr int kMaxListRows = 7;

struct ListEntry {
    const char* caption;
    const char* icon;
    const char* thumbnail;  // nullptr: the screen has no thumbnail view
};

struct ListContent {
    int nScreen;
    int nForcedCount;                 // 0: as many rows as the caller laid out
    bool bRadio;                      // a radio mark in front of each row, row 0 the active one
    ListEntry entries[kMaxListRows];  // unused entries are {nullptr, nullptr, nullptr}
};

// The radio list's marks: the active entry's and every other's.
inline constexpr const char* kActiveRadioMark = "singlesel_mark_indicator_sel";
inline constexpr const char* kOtherRadioMark = "radiobtn_mark_indicator_std";

// The rows of `nScreen`, nullptr for a screen without a list.
const ListContent* ListContentFor(int nScreen);

/*
 * Checks two helpers for tables keyed by screen: OneRowPerScreen, which tells whether a table
 * lists every screen once and in order, and ScreenRow, which finds the row of a given screen or
 * returns null. Both are run on a complete table and on tables that are swapped or incomplete.
 */
#include "ScreenTable.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    int nScreen;
    int value;
};

// Each value equals the row's index, so a lookup result shows which row it came from.
constexpr Row kEveryScreen[] = {
    {SCREEN_IDLE, 0},       {SCREEN_MAINMENU, 1},    {SCREEN_MULTIMEDIA, 2},  {SCREEN_FMRADIO, 3},
    {SCREEN_MUSICPLAYER, 4}, {SCREEN_MYMEDIA, 5},     {SCREEN_MESSAGES, 6},    {SCREEN_POPUP, 7},
    {SCREEN_FILEMANAGER, 8}, {SCREEN_MEMORYCARD, 9},  {SCREEN_PROFILES, 10},   {SCREEN_CALCULATOR, 11},
    {SCREEN_TABS, 12},       {SCREEN_CONTACTS, 13},   {SCREEN_CREATEMESSAGE, 14},
};

// Two screens swapped.
constexpr Row kOutOfOrder[] = {
    {SCREEN_IDLE, 0},       {SCREEN_MAINMENU, 1},    {SCREEN_MULTIMEDIA, 2},  {SCREEN_FMRADIO, 3},
    {SCREEN_MUSICPLAYER, 4}, {SCREEN_MYMEDIA, 5},     {SCREEN_MESSAGES, 6},    {SCREEN_POPUP, 7},
    {SCREEN_FILEMANAGER, 8}, {SCREEN_MEMORYCARD, 9},  {SCREEN_PROFILES, 10},   {SCREEN_CALCULATOR, 11},
    {SCREEN_TABS, 12},       {SCREEN_CREATEMESSAGE, 14}, {SCREEN_CONTACTS, 13},
};

// The last screen missing.
constexpr Row kShort[] = {
    {SCREEN_IDLE, 0},       {SCREEN_MAINMENU, 1},    {SCREEN_MULTIMEDIA, 2},  {SCREEN_FMRADIO, 3},
    {SCREEN_MUSICPLAYER, 4}, {SCREEN_MYMEDIA, 5},     {SCREEN_MESSAGES, 6},    {SCREEN_POPUP, 7},
    {SCREEN_FILEMANAGER, 8}, {SCREEN_MEMORYCARD, 9},  {SCREEN_PROFILES, 10},   {SCREEN_CALCULATOR, 11},
    {SCREEN_TABS, 12},       {SCREEN_CONTACTS, 13},
};

// The values differ from both the index and the screen, so neither can be mistaken for a match.
constexpr Row kSparse[] = {{SCREEN_TABS, 40}, {SCREEN_IDLE, 41}, {SCREEN_POPUP, 42}};

TEST(ScreenTable, OnlyOneRowPerScreenInOrderCoversEveryScreen)
{
    EXPECT_TRUE(OneRowPerScreen(kEveryScreen));
    // The row count is right here; the order alone makes it fail.
    EXPECT_FALSE(OneRowPerScreen(kOutOfOrder));
    EXPECT_FALSE(OneRowPerScreen(kShort));
    EXPECT_FALSE(OneRowPerScreen(kSparse));
}

TEST(ScreenTable, FindsTheRowOfAScreenInAnyOrder)
{
    // Rows are compared by address, so ScreenRow has to return the table's own element and not a
    // copy.
    const struct {
        int nScreen;
        const Row* expected;
    } kCases[] = {
        {SCREEN_IDLE, &kSparse[1]},
        {SCREEN_TABS, &kSparse[0]},
        {SCREEN_POPUP, &kSparse[2]},
        {SCREEN_MAINMENU, nullptr},
        {-1, nullptr},
        {kScreenCount, nullptr},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(ScreenRow(kSparse, c.nScreen), c.expected) << c.nScreen;
}

TEST(ScreenTable, AFullTableHasNoRowOutsideTheScreens)
{
    EXPECT_EQ(ScreenRow(kEveryScreen, SCREEN_CREATEMESSAGE)->value, 14);
    // Index 13 of this table holds the value 14, so 13 proves a search by screen rather than by
    // position.
    EXPECT_EQ(ScreenRow(kOutOfOrder, SCREEN_CONTACTS)->value, 13);
    // One past the last screen, the nearest value that must not match.
    EXPECT_EQ(ScreenRow(kEveryScreen, kScreenCount), nullptr);
    EXPECT_EQ(ScreenRow(kEveryScreen, -1), nullptr);
}

} // namespace

/*
 * Checks how a command line becomes a RenderArguments value, without starting the program or
 * drawing anything. A good line gives a value with the named options filled in and the others left
 * unset; a bad one gives no value and an error text that quotes the offending word. Screen names
 * are tested on their own through ParseScreen.
 */
#include "RenderArguments.h"

#include <gtest/gtest.h>

namespace {

TEST(RenderArguments, ScreensByNumberOrName)
{
    struct Case {
        const char* text;
        std::optional<int> screen;
    };
    // Numbers run from 0 to 14 in plain digits, so 15, a sign or trailing letters give nothing.
    // Names match in either case and whole, with at most one SCREEN_ in front: "Screen_Calculator"
    // is 11, but "SCREEN_SCREEN_IDLE" and "menu" are no screens.
    const Case cases[] = {
        {"0", 0},           {"14", 14},           {"MAINMENU", 1},         {"SCREEN_MAINMENU", 1},
        {"mainmenu", 1},    {"Screen_Calculator", 11}, {"createmessage", 14}, {"15", std::nullopt},
        {"-1", std::nullopt}, {"+3", std::nullopt}, {"3x", std::nullopt},  {"SCREEN_", std::nullopt},
        {"SCREEN_SCREEN_IDLE", std::nullopt}, {"", std::nullopt}, {"menu", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseScreen(c.text), c.screen);
    }
}

TEST(RenderArguments, EveryOption)
{
    std::string error;
    const auto args = ParseRenderArguments({"-C", "work", "--screen", "tabs", "--option-menu", "--thumbnails",
                                            "--events", "-", "--out", "a.png", "--state", "--lookups", "--size",
                                            "640x480", "--no-cache"},
                                           error);
    ASSERT_TRUE(args) << error;
    EXPECT_EQ(args->workDir, "work");
    EXPECT_EQ(args->screen, 12);
    EXPECT_TRUE(args->optionMenu);
    EXPECT_TRUE(args->thumbnails);
    EXPECT_EQ(args->eventsFile, "-");
    EXPECT_EQ(args->outFile, "a.png");
    EXPECT_TRUE(args->printState);
    EXPECT_TRUE(args->printLookups);
    ASSERT_TRUE(args->size);
    EXPECT_EQ(args->size->width, 640);
    EXPECT_EQ(args->size->height, 480);
    EXPECT_TRUE(args->noCache);

    // An empty command line is valid; screen and size stay unset, which differs from screen 0.
    const auto none = ParseRenderArguments({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->screen);
    EXPECT_FALSE(none->size);
    EXPECT_TRUE(none->outFile.empty());
    EXPECT_FALSE(none->noCache);
}

TEST(RenderArguments, BadArgumentsAreNamed)
{
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // An option whose value is missing or empty is named itself; a malformed value is quoted
    // instead. An option must be spelt in full: "--lookup" is refused although "--lookups" exists.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"picture.png"}, "picture.png"},
        {{"--screen"}, "--screen"},
        {{"--screen", "99"}, "99"},
        {{"--out"}, "--out"},
        {{"--events"}, "--events"},
        {{"-C"}, "-C"},
        {{"-C", ""}, "-C"},
        {{"--size", "0x10"}, "0x10"},
        {{"--size", "640"}, "640"},
        {{"--size", "100000x10"}, "100000x10"},
        {{"--size", "-5x10"}, "-5x10"},
        {{"--state", "--option-menu", "--lookup"}, "--lookup"},
        {{"--at"}, "--at"},
        {{"--at", "10"}, "10"},
        {{"--at", "10,"}, "10,"},
        {{"--at", "1x,2"}, "1x,2"},
        {{"--at", "10,20,30"}, "10,20,30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        std::string error;
        EXPECT_FALSE(ParseRenderArguments(c.args, error));
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(RenderArguments, ElementQueries)
{
    std::string error;
    // A value may begin with a minus sign: "-3,420" after --at is a point left of the pane, not an
    // unknown option.
    const auto args = ParseRenderArguments({"--at", "-3,420", "--elements", "--mark-missing"}, error);
    ASSERT_TRUE(args) << error;
    ASSERT_TRUE(args->at);
    EXPECT_EQ(args->at->x, -3);
    EXPECT_EQ(args->at->y, 420);
    EXPECT_TRUE(args->printElements);
    EXPECT_TRUE(args->markMissing);
    const auto none = ParseRenderArguments({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->at);
    EXPECT_FALSE(none->printElements);
    EXPECT_FALSE(none->markMissing);
}

} // namespace

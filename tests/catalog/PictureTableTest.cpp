/*
 * Holds the expanded picture table to its rules: the first test walks the full expansion and
 * examines each row, the second builds levelled ids by hand and looks them up through
 * FindThemePicture.
 */
#include "PictureTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(PictureTable, IdsAreUniqueAndEveryRowIsUsable)
{
    std::set<std::string> seen;
    for (const PictureId& entry : ExpandedThemePictures()) {
        // The second member of insert's result is false when the id is already in the set, which
        // is how a duplicate shows.
        EXPECT_TRUE(seen.insert(entry.id).second) << entry.id << " is listed twice";
        EXPECT_EQ(entry.id.find('%'), std::string::npos) << entry.id;
        EXPECT_GT(entry.picture->width, 0) << entry.id;
        EXPECT_GT(entry.picture->height, 0) << entry.id;
        EXPECT_NE(entry.picture->usage, 0u) << entry.id;
        EXPECT_STRNE(entry.picture->role, "") << entry.id;
    }
}

TEST(PictureTable, LevelledIdsAreExpandedToEveryLevel)
{
    struct Levels {
        const char* pattern;
        int count;
    };
    const Levels kLevels[] = {
        {"signal_%d_idle1", 6}, {"signal_%d_hed1", 6}, {"batt_level_%d_idle10", 4}, {"batt_level_%d_hed2", 4}};
    for (const Levels& levels : kLevels) {
        const std::string pattern = levels.pattern;
        const std::size_t at = pattern.find("%d");
        auto id = [&](int level) { return pattern.substr(0, at) + std::to_string(level) + pattern.substr(at + 2); };
        for (int level = 0; level < levels.count; ++level)
            EXPECT_NE(FindThemePicture(id(level)), nullptr) << id(level);
        // Levels run from 0 to count - 1, so the id numbered count must be unknown: signal_6_idle1
        // and batt_level_4_hed2 lie one past the end.
        EXPECT_EQ(FindThemePicture(id(levels.count)), nullptr) << id(levels.count);
    }
    EXPECT_EQ(FindThemePicture("signal_%d_idle1"), nullptr);
}

} // namespace

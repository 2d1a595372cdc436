#include "NearestName.h"

#include <gtest/gtest.h>

namespace {

TEST(NearestName, SuggestsOnlyNamesAFewLettersAway)
{
    const std::vector<std::string> known = {"settings_std", "settings_ani", "fm_std", "Padding_Top", "Padding_Bottom",
                                            "Size", "Style"};
    struct Case {
        const char* name;
        const char* nearest;
    };
    const Case kCases[] = {
        {"setings_std", "settings_std"},   // a letter dropped
        {"SETTINGS_ANI", "settings_ani"},  // letter case is no difference
        {"settings_sdt", "settings_std"},  // two letters swapped
        {"fm_stdd", "fm_std"},
        {"Paddng_Top", "Padding_Top"},
        {"Padding_Botom", "Padding_Bottom"},
        {"Szie", "Size"},                  // two neighbours swapped in a short name
        {"Sytle", "Style"},
        {"Sz", ""},
        {"logo", ""},                      // nothing close
        {"fm", ""},                        // four letters short of fm_std: too far for a short name
        {"wallpaper_main", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(NearestName(c.name, known), c.nearest) << c.name;
    EXPECT_EQ(NearestName("anything", {}), "");
}

} // namespace

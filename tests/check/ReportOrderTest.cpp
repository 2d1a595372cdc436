/*
 * Pins the order in which a report's pictures are listed. Reports are built by hand with only id
 * and state filled in, passed through PicturesWorstFirst, and compared first as ids, then as
 * addresses.
 */
#include "CheckText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ThemeReport ReportOf(const std::vector<std::pair<std::string, PictureState>>& findings)
{
    ThemeReport report;
    for (const auto& [id, state] : findings) {
        PictureFinding finding;
        finding.id = id;
        finding.state = state;
        report.pictures.push_back(finding);
    }
    return report;
}

std::vector<std::string> Ids(const std::vector<const PictureFinding*>& pictures)
{
    std::vector<std::string> ids;
    for (const PictureFinding* finding : pictures)
        ids.push_back(finding->id);
    return ids;
}

TEST(ReportOrder, WorstStateFirstAndTheTablesOrderWithinAState)
{
    const ThemeReport report = ReportOf({{"a", PictureState::Found},
                                         {"b", PictureState::WrongSize},
                                         {"c", PictureState::Missing},
                                         {"d", PictureState::Found},
                                         {"e", PictureState::Missing},
                                         {"f", PictureState::DefaultOnly}});
    // Missing comes before WrongSize, then DefaultOnly, then Found. Within a state the report's
    // order stays: c before e, a before d.
    EXPECT_EQ(Ids(PicturesWorstFirst(report)), (std::vector<std::string>{"c", "e", "b", "f", "a", "d"}));
}

TEST(ReportOrder, PointsIntoTheReport)
{
    const ThemeReport report = ReportOf({{"a", PictureState::Found}, {"b", PictureState::Undecodable}});
    const std::vector<const PictureFinding*> pictures = PicturesWorstFirst(report);
    ASSERT_EQ(pictures.size(), 2u);
    // Comparing addresses rules out copies. The pointers are good only while the report lives and
    // its pictures vector is not reallocated.
    EXPECT_EQ(pictures[0], &report.pictures[1]);
    EXPECT_EQ(pictures[1], &report.pictures[0]);
}

} // namespace

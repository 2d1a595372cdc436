#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Sweep(int x0, int x1, int y)
{
    std::string script;
    const int step = x0 < x1 ? 1 : -1;
    for (int x = x0; x != x1 + step; x += step)
        script += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return script;
}

TEST(RepaintCount, ASweepAcrossTheMainMenuPaintsOncePerFocusChange)
{
    ScopedWorkDir dir;
    WriteInputFixture();
    ReplayPhone phone;
    phone.Start(SCREEN_MAINMENU);
    struct Case {
        int x0;
        int x1;
        int y;
        int paints;  // focus changes on the way
    };
    const Case cases[] = {
        {170, 215, 260, 0},  // inside the focused "通讯录"
        {80, 305, 260, 3},   // 3, 4, 5: the first leaves the focused entry
        {305, 80, 260, 2},   // 4, 3
        {80, 305, 185, 3},   // 0, 1, 2
        {80, 305, 150, 0},   // over the header: no icon
        {80, 305, 335, 3},   // 6, 7, 8
        {247, 296, 335, 0},  // inside the focused "计算器" all the way
    };
    for (const Case& c : cases) {
        phone.Host().nPaints = 0;
        ASSERT_TRUE(phone.Play(Sweep(c.x0, c.x1, c.y)));
        EXPECT_EQ(phone.Host().nPaints, c.paints) << c.x0 << " to " << c.x1 << " at " << c.y;
    }
    EXPECT_EQ(phone.View().m_curMenuItem.strLabel, "计算器");
}

TEST(RepaintCount, ASweepDownAListPaintsOncePerRow)
{
    ScopedWorkDir dir;
    WriteInputFixture();
    ReplayPhone phone;
    phone.Start(SCREEN_MULTIMEDIA);
    std::string down;
    for (int y = 130; y <= 430; ++y)
        down += "move 200 " + std::to_string(y) + "\n";
    // Six rows: the first hover counts too.
    ASSERT_TRUE(phone.Play(down));
    EXPECT_EQ(phone.Host().nPaints, 6);
    EXPECT_EQ(phone.View().m_curListRow.strText, phone.View().m_aListRows[5].strText);
}

} // namespace

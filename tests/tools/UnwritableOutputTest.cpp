#include "CheckCommand.h"
#include "RenderRun.h"
#include "TestSupport.h"
#include "ThemeKit.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Output that cannot be written is status 1 in both tools: never success, never bad usage.
TEST(UnwritableOutput, GivesStatus1InBothTools)
{
    ScopedWorkDir dir;
    ASSERT_EQ(WriteSampleFolder(QDir::currentPath()), QString());
    WriteFile("plain-file", "");

    // The sample has no problems, so the status below comes from the lost report alone.
    const CheckArguments check;
    std::ostringstream report;
    std::ostringstream errors;
    ASSERT_EQ(RunCheck(check, report, errors), 0) << errors.str();
    std::ostringstream lost;
    lost.setstate(std::ios::badbit);
    EXPECT_EQ(RunCheck(check, lost, errors), 1);
    EXPECT_TRUE(Contains(errors.str(), "cannot write")) << errors.str();

    RenderArguments render;
    render.printState = true;
    std::cout.setstate(std::ios::badbit);
    const int toLostOutput = RunRender(render, {});
    std::cout.clear();
    EXPECT_EQ(toLostOutput, 1);

    render.printState = false;
    render.outFile = dir.Path() + "/plain-file/pane.png";
    EXPECT_EQ(RunRender(render, {}), 1);
}

} // namespace

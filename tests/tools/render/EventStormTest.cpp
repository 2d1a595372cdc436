#include "EventScript.h"
#include "HostileTheme.h"
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "OffscreenHost.h"
#include "TestSupport.h"
#include "ThemeKit.h"
#include "Wrap32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>

namespace {

// 10 000 events in all: this many from each screen's start.
constexpr int kEventsPerScreen = 10000 / kScreenCount + 1;
// And this many more under a hostile theme's values.
constexpr int kHostileEventsPerScreen = 200;

constexpr const char* kPointerVerbs[] = {"move", "down", "up", "dblclick", "click"};
constexpr const char* kKeyNames[] = {"up", "down", "left", "right", "enter"};
// Keystroke words the handlers compare, their releases and repeats, and keypad look-alikes.
constexpr unsigned kKeyWords[] = {0x001c, 0x0148, 0x014b, 0x014d, 0x0150, 0x401c, 0x4148, 0xc01c,
                                  0xc150, 0x0048, 0x004b, 0x004d, 0x0050, 0x011c, 0x0000, 0xffff};
constexpr int kWheelDeltas[] = {120, -120, 240, -240, 0, 1, -1, 2147483647, -2147483647 - 1};

// A script of random lines of orvanta-render's event format, coordinates over
// the whole pane and a little beyond it.
std::string RandomScript(std::mt19937& random, int nEvents, const Rect& pane)
{
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_int_distribution<int> x(pane.left - 8, pane.right + 8);
    std::uniform_int_distribution<int> y(pane.top - 8, pane.bottom + 8);
    std::uniform_int_distribution<unsigned> word(0, 0xffff);
    std::ostringstream script;
    for (int i = 0; i < nEvents; ++i) {
        switch (kind(random)) {
        case 0:
        case 1:  // pointer events are the most of what a user sends
            script << kPointerVerbs[random() % std::size(kPointerVerbs)] << ' ' << x(random) << ' ' << y(random);
            break;
        case 2:
            script << (random() % 2 ? "key " : "keyup ") << kKeyNames[random() % std::size(kKeyNames)];
            break;
        case 3:
            script << "keyflags 0x" << std::hex
                   << (random() % 4 ? kKeyWords[random() % std::size(kKeyWords)] : word(random)) << std::dec;
            break;
        case 4:
            script << "wheel " << kWheelDeltas[random() % std::size(kWheelDeltas)];
            break;
        default:
            script << (random() % 8 ? "move " : "click ") << x(random) << ' ' << y(random);
            break;
        }
        script << '\n';
    }
    return script.str();
}

struct Layout {
    int nHeaderHeight, nLeftSoftKeyHeight, nRightSoftKeyHeight;
    Rect menuCells[12];
    Rect calcKeys[12];
};

Layout LayoutOf(const CLumvexView& view)
{
    Layout layout{view.m_nHeaderHeight, view.m_nLeftSoftKeyHeight, view.m_nRightSoftKeyHeight, {}, {}};
    for (int i = 0; i < 12; ++i) {
        layout.menuCells[i] = view.m_aMenuItems[i].rect;
        layout.calcKeys[i] = view.m_aCalcKeys[i].rect;
    }
    return layout;
}

// What must hold after every event, whatever came before it.
void ExpectValidState(const CLumvexView& view, const Layout& layout)
{
    ASSERT_GE(view.m_nScreen, 0);
    ASSERT_LT(view.m_nScreen, kScreenCount);
    ASSERT_GE(view.m_nSignalLevel, 0);
    ASSERT_LE(view.m_nSignalLevel, 5);
    ASSERT_GE(view.m_nBatteryLevel, 0);
    ASSERT_LE(view.m_nBatteryLevel, 3);
    ASSERT_GE(view.m_nOptionCount, 0);
    ASSERT_LE(view.m_nOptionCount, 8);
    ASSERT_GE(view.m_nListCount, 0);
    ASSERT_LE(view.m_nListCount, 7);

    // The layout of construction never changes.
    ASSERT_EQ(view.m_nHeaderHeight, layout.nHeaderHeight);
    ASSERT_EQ(view.m_nLeftSoftKeyHeight, layout.nLeftSoftKeyHeight);
    ASSERT_EQ(view.m_nRightSoftKeyHeight, layout.nRightSoftKeyHeight);
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(view.m_aMenuItems[i].rect, layout.menuCells[i]) << "menu entry " << i;
        ASSERT_EQ(view.m_aCalcKeys[i].rect, layout.calcKeys[i]) << "calculator key " << i;
    }

    // The focus is a menu cell, and the focused entry is the one in it.
    bool bFocusIsACell = false;
    for (const MenuItem& item : view.m_aMenuItems)
        bFocusIsACell = bFocusIsACell || item.rect == view.m_rcFocus;
    ASSERT_TRUE(bFocusIsACell) << FormatRect(view.m_rcFocus);
    ASSERT_EQ(view.m_curMenuItem.rect, view.m_rcFocus);

    // Option entries are as the option menu lays them out: 24 pixels high, stacked
    // from the left soft key's top, at the display's left edge.
    const int nMenuBottom = WrapSub(view.m_nScreenTop + kDisplayHeight, view.m_nLeftSoftKeyHeight);
    for (int i = 0; i < 8; ++i) {
        const Rect& rect = view.m_aOptionItems[i].rect;
        if (rect == Rect{})
            continue;
        ASSERT_EQ(rect.left, view.m_nScreenLeft) << "option " << i;
        ASSERT_EQ(rect.bottom, WrapSub(nMenuBottom, 24 * i)) << "option " << i;
        ASSERT_EQ(rect.Height(), 24) << "option " << i;
        ASSERT_GT(rect.Width(), 0) << "option " << i;
    }
    if (!(view.m_curOption.rect == Rect{})) {
        ASSERT_EQ(view.m_curOption.rect.left, view.m_nScreenLeft);
        ASSERT_EQ(view.m_curOption.rect.Height(), 24);
    }
}

class EventStorm : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new ScopedWorkDir;
        ASSERT_EQ(WriteSampleFolder(QString::fromStdString(s_dir->Path())), QString());
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static ScopedWorkDir* s_dir;
};

ScopedWorkDir* EventStorm::s_dir = nullptr;

// Every event kind of the script format from one screen, with the option menu
// and the thumbnail view on and off at the start.
void RunStorm(int nStartScreen, int nEvents, std::mt19937& random)
{
    for (const bool bOptionMenu : {false, true}) {
        for (const bool bThumbnails : {false, true}) {
            SCOPED_TRACE(::testing::Message() << kScreenNames[nStartScreen] << (bOptionMenu ? " option menu" : "")
                                              << (bThumbnails ? " thumbnails" : ""));
            CLumvexDoc doc;
            OffscreenHost host(1, 1);
            CLumvexView view(host);
            const Rect pane = view.PaneExtent();
            host.Buffer().Resize(pane.Width(), pane.Height());
            host.SetPaintHandler([&](Surface& surface) { view.OnDraw(surface); });
            const Layout layout = LayoutOf(view);

            view.m_nScreen = nStartScreen;
            view.m_bOptionMenu = bOptionMenu;
            view.m_bThumbnailView = bThumbnails;
            host.Invalidate(true);
            host.PaintPending();

            std::vector<ScriptEvent> events;
            std::string error;
            const std::string script = RandomScript(random, nEvents / 4 + 1, pane);
            ASSERT_TRUE(ParseEventScript(script, events, error)) << error;
            for (std::size_t i = 0; i < events.size(); ++i) {
                DeliverInput(view, std::get<ViewInput>(events[i]));
                host.PaintPending();
                SCOPED_TRACE(::testing::Message() << "after event " << i);
                ExpectValidState(view, layout);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            EXPECT_EQ(host.Buffer().Width(), pane.Width());
            EXPECT_EQ(host.Buffer().Height(), pane.Height());
        }
    }
}

// The sample theme's pictures and ini files.
TEST_P(EventStorm, StateStaysValidAfterEveryEvent)
{
    std::mt19937 random(7919u * unsigned(GetParam() + 1));
    RunStorm(GetParam(), kEventsPerScreen, random);
}

// The sample theme's pictures under ini values a hostile theme may hold.
TEST_P(EventStorm, StateStaysValidUnderHostileIniValues)
{
    const std::string common = ReadFile("ini/common.ini");
    const std::string mainMenu = ReadFile("ini/mainmenu.ini");
    constexpr std::int32_t kValues[] = {2147483647, -2147483647 - 1, -1073741825};
    const std::int32_t value = kValues[GetParam() % 3];
    WriteHostileThemeIni(value, value);
    std::mt19937 random(104729u * unsigned(GetParam() + 1));
    RunStorm(GetParam(), kHostileEventsPerScreen, random);
    WriteFile("ini/common.ini", common);
    WriteFile("ini/mainmenu.ini", mainMenu);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EventStorm, ::testing::Range(0, kScreenCount),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kScreenNames[info.param]); });

} // namespace

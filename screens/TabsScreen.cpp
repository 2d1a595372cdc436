#include "LumvexView.h"

#include "Wrap32.h"

#include <iterator>
#include <string_view>

namespace {

constexpr int kIconLeftInset = 10;
constexpr int kIconTopInset = 3;

// The tab row, left to right; the first tab is always the selected one.
struct Tab {
    const char* picture;
    const char* icon;
};

constexpr Tab kTabs[] = {
    {"navtab_tab_sel", "gen_details_tab"},
    {"navtab_tab_std", "ctact_mobile_tab"},
    {"navtab_tab_std", "ctact_sim_tab"},
    {"navtab_tab_std", "fm_memory_card_tab"},
};
constexpr int kTabCount = int(std::size(kTabs));

constexpr bool RestingTabsShareOnePicture()
{
    for (int k = 2; k < kTabCount; ++k) {
        if (std::string_view(kTabs[k].picture) != kTabs[1].picture)
            return false;
    }
    return true;
}
static_assert(RestingTabsShareOnePicture(), "the resting tabs are drawn from one lookup");

} // namespace

void CLumvexView::DrawTabsScreen()
{
    // This screen has no option menu: a left soft-key release opens it and the next paint closes it.
    m_bOptionMenu = false;

    const int L = m_nScreenLeft;
    const int T = m_nScreenTop;
    const int nHeaderBottom = WrapAdd(T, m_nHeaderHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    LoadThemeImage(scratch, "fdbsl01_bg");
    scratch.Draw(*surface, L, T);

    LoadThemeImage(scratch, "header_bg_std");
    scratch.Draw(*surface, Rect{L, T, L + int(scratch.GetWidth()), nHeaderBottom});

    LoadThemeImage(scratch, "navtab_tabarea_bg_std");
    const Rect area{L, nHeaderBottom, L + kDisplayWidth, WrapAdd(nHeaderBottom, int(scratch.GetHeight()))};
    scratch.Draw(*surface, area);

    LoadThemeImage(scratch, kTabs[0].picture);
    scratch.Draw(*surface, Rect{L, area.top, L + int(scratch.GetWidth()), area.bottom});

    // Tabs after the first are spaced by the resting tab's width, whatever the selected one's is;
    // one lookup serves all three.
    LoadThemeImage(scratch, kTabs[1].picture);
    const int nTabWidth = int(scratch.GetWidth());
    for (int k = 1; k < kTabCount; ++k)
        scratch.Draw(*surface, Rect{L + k * nTabWidth, area.top, L + (k + 1) * nTabWidth, area.bottom});

    for (int k = 0; k < kTabCount; ++k) {
        LoadThemeImage(scratch, kTabs[k].icon);
        scratch.Draw(*surface, L + k * nTabWidth + kIconLeftInset, WrapAdd(area.top, kIconTopInset));
    }

    DrawStatusBar(m_nSignalLevel, m_nBatteryLevel);
    DrawSoftKeyBar(0);
}

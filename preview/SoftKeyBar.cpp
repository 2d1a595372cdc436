#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

struct SoftKeyLabels {
    const char* left;  // nullptr: no label
    const char* right;
};

struct ScreenSoftKeyLabels {
    int nScreen;
    SoftKeyLabels labels;
};

// An open option menu takes over both soft keys on every screen.
constexpr SoftKeyLabels kOptionMenuLabels{"选择", "关闭"};
constexpr ScreenSoftKeyLabels kScreenLabels[] = {
    {SCREEN_CREATEMESSAGE, {"选择", "关闭"}},
    {SCREEN_IDLE, {"选项", "菜单"}},
    {SCREEN_TABS, {nullptr, "返回"}},
};
constexpr SoftKeyLabels kOtherScreenLabels{"选项", "返回"};

constexpr int kLabelTopInset = 7;
constexpr int kRightLabelOffset = 120;

const SoftKeyLabels& LabelsFor(bool bOptionMenu, int nScreen)
{
    if (bOptionMenu)
        return kOptionMenuLabels;
    for (const ScreenSoftKeyLabels& row : kScreenLabels) {
        if (row.nScreen == nScreen)
            return row.labels;
    }
    return kOtherScreenLabels;
}

} // namespace

void CLumvexView::DrawSoftKeyBar(int nPart)
{
    const int L = m_nScreenLeft;
    const int B = m_nScreenTop + kDisplayHeight;
    const int nLeftTop = WrapSub(B, m_nLeftSoftKeyHeight);
    const int nRightTop = WrapSub(B, m_nRightSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    int x = L;
    if (nPart == 0 || nPart == 1) {
        LoadThemeImage(scratch, "softkey_lft_bg_std");
        const int w = int(scratch.GetWidth());
        scratch.Draw(*surface, Rect{x, nLeftTop, x + w, B});
        x += w;
    }
    if (nPart == 0 || nPart == 2) {
        LoadThemeImage(scratch, "softkey_rgt_bg_std");
        const int w = int(scratch.GetWidth());
        // Alone, the right key stands to the right of a left key as wide as itself.
        const int left = nPart == 0 ? x : x + w;
        scratch.Draw(*surface, Rect{left, nRightTop, left + w, B});
    }

    Font font;
    ApplyThemeFont(*surface, font, kFontSoftkeyStd);
    // Both labels take the width of the background drawn last.
    const int w = int(scratch.GetWidth());
    const SoftKeyLabels& labels = LabelsFor(m_bOptionMenu, m_nScreen);
    if (labels.left)
        surface->DrawText(labels.left, Rect{L, WrapAdd(nLeftTop, kLabelTopInset), L + w, B}, TextFormatCentre);
    if (labels.right)
        surface->DrawText(labels.right,
                          Rect{L + kRightLabelOffset, WrapAdd(nRightTop, kLabelTopInset), L + kRightLabelOffset + w, B},
                          TextFormatCentre);
}

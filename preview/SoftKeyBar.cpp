/*
 * Draws the soft-key backgrounds chosen by nPart, then both labels over them, on a window surface
 * of its own. The label texts depend on the current screen and on whether the option menu is open.
 */
#include "LumvexView.h"

#include "SoftKeyLabels.h"
#include "ThemeFont.h"
#include "Wrap32.h"

void CLumvexView::DrawSoftKeyBar(int nPart)
{
    const int L = m_nScreenLeft;
    const int B = m_nScreenTop + kDisplayHeight;
    // Each key stands on the display's bottom edge with its own height: 442 - 36 = 406 for the
    // default paddings.
    const int nLeftTop = WrapSub(B, m_nLeftSoftKeyHeight);
    const int nRightTop = WrapSub(B, m_nRightSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image scratch;

    // Moves past the left background once that is drawn, so the right one joins it without a gap.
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
    const SoftKeyLabels& row = SoftKeyLabelsFor(m_nScreen);
    const SoftKeyPair& labels = m_bOptionMenu ? row.restingInMenu : row.resting;
    // A null label means that side has no text, as on the left of the tabs screen.
    if (labels.left)
        surface->DrawText(labels.left, Rect{L, WrapAdd(nLeftTop, kSoftKeyLabelTopInset), L + w, B}, TextFormatCentre);
    const int nRightLabelLeft = L + kRightSoftKeyLabelOffset;
    if (labels.right)
        surface->DrawText(labels.right,
                          Rect{nRightLabelLeft, WrapAdd(nRightTop, kSoftKeyLabelTopInset), nRightLabelLeft + w, B},
                          TextFormatCentre);
}

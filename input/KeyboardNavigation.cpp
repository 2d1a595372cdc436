/*
 * Lights the five-way key's picture while a key is held on the radio, player and calculator
 * screens. A press is looked up by its exact flags word and painted straight onto the window,
 * without changing any view state. The matching release repaints the display, which takes the
 * picture away.
 */
#include "KeyWords.h"
#include "LumvexView.h"

#include "Wrap32.h"

namespace {

struct FiveWayKey {
    unsigned nPressFlags;    // main Enter and the arrow-key block only
    const char* playerPicture;
    const char* calcKeyPicture;
    const char* calcSymbolPicture;  // nullptr: the key shows no symbol
};

constexpr FiveWayKey kFiveWayKeys[] = {
    {kUpKey, "fiveway_up_sel", "calculator_fiveway_add", "calculator_symbol_add"},
    {kDownKey, "fiveway_down_sel", "calculator_fiveway_subtract", "calculator_symbol_subtract"},
    {kLeftKey, "fiveway_left_sel", "calculator_fiveway_multiply", "calculator_symbol_multiply"},
    {kRightKey, "fiveway_right_sel", "calculator_fiveway_divide", "calculator_symbol_divide"},
    {kEnterKey, "fiveway_center_sel", "calculator_fiveway_equal", nullptr},
};

// Where the lit pictures go, at their natural sizes.
constexpr int kCalcKeyTop = 301;  // a pane coordinate, not measured from the display
constexpr int kCalcSymbolInsetLeft = 32;
constexpr int kCalcSymbolInsetTop = 115;

// The whole word must match, with nExtraFlags added to the table's press flags. The left arrow is
// 0x014b when pressed and 0xC14b when released; an auto-repeated press, 0x414b, matches neither.
const FiveWayKey* FiveWayKeyFor(unsigned nFlags, unsigned nExtraFlags)
{
    for (const FiveWayKey& key : kFiveWayKeys) {
        if ((key.nPressFlags | nExtraFlags) == nFlags)
            return &key;
    }
    return nullptr;
}

} // namespace

void CLumvexView::OnKeyDown(unsigned nFlags)
{
    const FiveWayKey* key = FiveWayKeyFor(nFlags, 0);
    if (!key)
        return;
    const int L = m_nScreenLeft;
    if (m_nScreen == SCREEN_FMRADIO || m_nScreen == SCREEN_MUSICPLAYER) {
        auto surface = m_host.OpenWindowSurface();
        Image picture;
        LoadThemeImage(picture, key->playerPicture);
        // The picture stands on a line a fixed gap above the left soft key. Its top is worked out
        // from its height, so a taller picture grows upwards.
        const int nBottom = WrapSub(WrapSub(m_nScreenTop + kDisplayHeight, m_nLeftSoftKeyHeight),
                                    kPlayerFiveWayGapAboveSoftKeys);
        const int nLeft = L + kPlayerFiveWayLeftInset;
        picture.Draw(*surface, Rect{nLeft, WrapSub(nBottom, int(picture.GetHeight())),
                                    nLeft + int(picture.GetWidth()), nBottom});
    } else if (m_nScreen == SCREEN_CALCULATOR) {
        auto surface = m_host.OpenWindowSurface();
        Image picture;
        LoadThemeImage(picture, key->calcKeyPicture);
        const int nLeft = L + kCalcFiveWayLeftInset;
        picture.Draw(*surface, Rect{nLeft, kCalcKeyTop, nLeft + int(picture.GetWidth()),
                                    kCalcKeyTop + int(picture.GetHeight())});
        // The key picture is already drawn, so the same Image can be loaded again for the symbol.
        // Enter has none, and its nullptr must not reach LoadThemeImage.
        if (key->calcSymbolPicture) {
            LoadThemeImage(picture, key->calcSymbolPicture);
            const int nSymbolLeft = L + kCalcSymbolInsetLeft;
            const int nSymbolTop = m_nScreenTop + kCalcSymbolInsetTop;
            picture.Draw(*surface, Rect{nSymbolLeft, nSymbolTop, nSymbolLeft + int(picture.GetWidth()),
                                        nSymbolTop + int(picture.GetHeight())});
        }
    }
}

void CLumvexView::OnKeyUp(unsigned nFlags)
{
    // No screen is checked, so a five-way release repaints the display even where the press drew
    // nothing. That also covers a screen change between press and release.
    if (FiveWayKeyFor(nFlags, kReleaseFlags))
        m_host.InvalidateRect(DisplayRect(), false);
}

/*
 * Paints the pressed look of soft keys, body keys and screen items straight onto the window.
 * Nothing here changes the view's state, so a look lasts until that area is painted again, which
 * the release handling brings about. Soft keys take their height from the theme and their width
 * from the picture, while screen items are redrawn from the copies that hovering left behind.
 */
#include "LumvexView.h"

#include "InputZones.h"
#include "InstalledPictures.h"
#include "ScreenItems.h"
#include "SoftKeyLabels.h"
#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

// The _hs frames: a row's and a thumbnail cell's.
constexpr int kPressedFrame = 1;
constexpr int kPressedCellFrame = 2;

// The left and right labels come as a pair, and an open option menu swaps both at once. Either may
// be null, which leaves the key without text.
const SoftKeyPair& PressedLabels(int nScreen, bool bOptionMenu)
{
    const SoftKeyLabels& row = SoftKeyLabelsFor(nScreen);
    return bOptionMenu ? row.pressedInMenu : row.pressed;
}

} // namespace

void CLumvexView::DrawPressedLeftSoftKey()
{
    const int L = m_nScreenLeft;
    const int B = m_nScreenTop + kDisplayHeight;
    // The top follows the theme's key height while the bottom stays on the display's edge, so the
    // picture's own height plays no part in the rectangle.
    const int nTop = WrapSub(B, m_nLeftSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image key;
    LoadThemeImage(key, "softkey_lft_bg_sel");
    const int w = int(key.GetWidth());
    key.Draw(*surface, Rect{L, nTop, L + w, B});

    const char* label = PressedLabels(m_nScreen, m_bOptionMenu).left;
    if (!label)
        return;
    Font font;
    ApplyThemeFont(*surface, font, kFontSoftkeySel);
    surface->DrawText(label, Rect{L, WrapAdd(nTop, kSoftKeyLabelTopInset), L + w, B}, TextFormatCentre);
}

void CLumvexView::DrawPressedRightSoftKey()
{
    const int L = m_nScreenLeft;
    const int B = m_nScreenTop + kDisplayHeight;
    const int nTop = WrapSub(B, m_nRightSoftKeyHeight);
    auto surface = m_host.OpenWindowSurface();
    Image key;
    LoadThemeImage(key, "softkey_rgt_bg_sel");
    // The width serves as both offset and size: a picture 120 wide covers L + 120 to L + 240.
    const int w = int(key.GetWidth());
    // One picture width in from the display's edge, as if a left key as wide stood before it.
    key.Draw(*surface, Rect{L + w, nTop, L + 2 * w, B});

    const char* label = PressedLabels(m_nScreen, m_bOptionMenu).right;
    if (!label)
        return;
    Font font;
    ApplyThemeFont(*surface, font, kFontSoftkeySel);
    // A fixed offset, unlike the key's own left edge: a picture of another width shifts the key
    // but not where the label's box starts.
    const int nLabelLeft = L + kRightSoftKeyLabelOffset;
    surface->DrawText(label, Rect{nLabelLeft, WrapAdd(nTop, kSoftKeyLabelTopInset), nLabelLeft + w, B},
                      TextFormatCentre);
}

void CLumvexView::DrawPressedBodyKey(const BodyKey& key)
{
    auto surface = m_host.OpenWindowSurface();
    Image picture;
    LoadProgramPicture(picture, key.pressedPicture);
    const Rect& zone = key.zone;
    // The insets move the near corner and leave the far one. With insets of 2 and 2, a 50 x 20
    // picture is drawn into a box of 48 x 18.
    picture.Draw(*surface, Rect{zone.left + key.nInsetLeft, zone.top + key.nInsetTop,
                                zone.left + int(picture.GetWidth()), zone.top + int(picture.GetHeight())});
}

// The first key containing the point wins, and its picture is fitted to the key's rectangle rather
// than drawn at its natural size.
void CLumvexView::DrawPressedCalcKey(int x, int y)
{
    for (const KeyZone& key : m_aCalcKeys) {
        if (!HitTest(x, y, key.rect))
            continue;
        auto surface = m_host.OpenWindowSurface();
        Image picture;
        LoadThemeImage(picture, key.strImage);
        picture.Draw(*surface, key.rect);
        return;
    }
}

void CLumvexView::DrawPressedScreenItem(int x, int y)
{
    // Tests the remembered item rather than searching for one under the pointer. After a screen
    // change the remembered row is empty, so a press shows nothing until the pointer has moved
    // over a row; the icon focus survives the change.
    switch (ScreenItemsFor(m_nScreen).pressed) {
    case PressedItem::FocusedIcon:
        if (HitTest(x, y, m_curMenuItem.rect))
            DrawMenuItem(m_curMenuItem.rect, m_curMenuItem.strAniImage, m_curMenuItem.strLabel);
        break;
    case PressedItem::FocusedRow:
        if (HitTest(x, y, m_curListRow.rect))
            DrawFocusedListRow(m_curListRow, kPressedFrame);
        break;
    case PressedItem::FocusedRowOrCell:
        if (!HitTest(x, y, m_curListRow.rect))
            break;
        // In thumbnail view the remembered rectangle is a grid cell, which has its own drawing
        // routine and pressed frame number.
        if (m_bThumbnailView)
            DrawGridItemCell(m_curListRow.rect, m_curListRow.strImage, m_curListRow.strText, kPressedCellFrame);
        else
            DrawFocusedListRow(m_curListRow, kPressedFrame);
        break;
    case PressedItem::CalcKey: DrawPressedCalcKey(x, y); break;
    case PressedItem::None: break;
    }
}

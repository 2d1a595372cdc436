/*
 * Paints a three-by-three key matrix with its outline and scroll bar onto the surface the caller
 * hands in. Every position hangs off the display's left edge and the header's bottom, so a taller
 * header moves the whole box down. Later pictures cover earlier ones, so the drawing order
 * matters.
 */
#include "LumvexView.h"

#include "Wrap32.h"

namespace {

// Offsets from the display's left edge and the header's bottom.
constexpr Rect kOutline{4, 59, 108, 153};
constexpr int kMatrixLeft = 5;
constexpr int kMatrixTop = 60;
// Keys of 34 x 30 on a 35 x 31 pitch, three by three; the middle key of the top row is highlighted.
constexpr int kKeyWidth = 34;
constexpr int kKeyHeight = 30;
constexpr int kKeyPitchX = 35;
constexpr int kKeyPitchY = 31;
constexpr int kKeyCount = 9;
constexpr int kHighlightedKey = 1;
constexpr int kScrollLeft = 103;
constexpr int kTrackBottom = 152;
constexpr int kThumbBottom = 110;

} // namespace

void CLumvexView::DrawMessageInputBox(Surface& surface)
{
    const int L = m_nScreenLeft;
    const int Y = WrapAdd(m_nScreenTop, m_nHeaderHeight);
    surface.Rectangle(L + kOutline.left, WrapAdd(Y, kOutline.top), L + kOutline.right, WrapAdd(Y, kOutline.bottom));

    Image scratch;
    LoadThemeImage(scratch, "input_matrix_bg_std");
    scratch.Draw(surface, L + kMatrixLeft, WrapAdd(Y, kMatrixTop));

    // Key k sits in column k % 3 and row k / 3: key 5 starts at L + 75, Y + 91. The pitch exceeds
    // the key size by one, which leaves a one-pixel gap.
    auto keyRect = [&](int k) {
        const int left = L + kMatrixLeft + kKeyPitchX * (k % 3);
        const int top = WrapAdd(Y, kMatrixTop + kKeyPitchY * (k / 3));
        return Rect{left, top, left + kKeyWidth, WrapAdd(top, kKeyHeight)};
    };
    for (int k = 0; k < kKeyCount; ++k) {
        LoadThemeImage(scratch, "matrixitem_bg_std");
        scratch.Draw(surface, keyRect(k));
    }
    LoadThemeImage(scratch, "matrixitem_bg_h");
    scratch.Draw(surface, keyRect(kHighlightedKey));

    // Drawn after the keys because it starts at 103, while the right-hand column reaches to 109.
    const int x = L + kScrollLeft;
    LoadThemeImage(scratch, "scrollbar_input_track_center_std");
    scratch.Draw(surface, Rect{x, WrapAdd(Y, kMatrixTop), x + int(scratch.GetWidth()), WrapAdd(Y, kTrackBottom)});
    LoadThemeImage(scratch, "scrollbar_input_thumb_center_std");
    scratch.Draw(surface, Rect{x, WrapAdd(Y, kMatrixTop), x + int(scratch.GetWidth()), WrapAdd(Y, kThumbBottom)});
}

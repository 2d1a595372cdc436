/*
 * Turns mouse presses, releases and double clicks into pressed looks and screen changes. A press
 * paints the pressed look straight onto the window, and a release invalidates areas so that a
 * repaint removes it. Most navigation waits for the release, but the music and change-view keys
 * act on the press. The steps of a release run in order, and later ones see the screen and menu
 * flag that earlier ones left.
 */
#include "LumvexView.h"

#include "InputZones.h"
#include "ScreenItems.h"
#include "ScreenTransitions.h"
#include "Wrap32.h"

namespace {

bool IsFileManager(int nScreen) { return nScreen == SCREEN_FILEMANAGER || nScreen == SCREEN_MEMORYCARD; }

} // namespace

void CLumvexView::OnLButtonDown(int x, int y)
{
    if (HitTest(x, y, LeftSoftKeyBand(m_nScreenLeft)))
        DrawPressedLeftSoftKey();
    if (HitTest(x, y, RightSoftKeyBand(m_nScreenLeft))) {
        DrawPressedRightSoftKey();
        // With the menu open the key only closes it: nothing under it reacts.
        if (m_bOptionMenu)
            return;
    }
    if (HitTest(x, y, kMusicKey.zone)) {
        // Shown by the repaint of the release on the key; the menu flag stays as it is.
        ChangeScreen(SCREEN_MULTIMEDIA);
        DrawPressedBodyKey(kMusicKey);
    }
    DrawPressedScreenItem(x, y);
    if (HitTest(x, y, kChangeViewKey.zone) && IsFileManager(m_nScreen)) {
        DrawPressedBodyKey(kChangeViewKey);
        ToggleThumbnailView();
    }
}

void CLumvexView::OnLButtonUp(int x, int y)
{
    if (HitTest(x, y, kMusicKey.zone))
        m_host.InvalidateRect(kMusicKey.zone, false);
    if (HitTest(x, y, kChangeViewKey.zone))
        m_host.InvalidateRect(kChangeViewKey.zone, false);

    // Entries are tested before the right soft key, while the menu flag still tells whether the
    // menu was open at the release. There is no return after a hit, so the steps below already
    // work with the new screen.
    if (m_bOptionMenu) {
        if (const OptionTransition* option = OptionTransitionFor(m_nScreen);
            option && HitTest(x, y, m_aOptionItems[option->nEntry].rect)) {
            ChangeScreen(option->nTo);
            if (option->bCloseMenu)
                m_bOptionMenu = false;
            m_host.InvalidateRect(DisplayRect(), false);
        }
    }

    // An open menu takes this key for itself: the release closes it and returns before BackScreen
    // is asked, so one click never closes the menu and leaves the screen together.
    if (HitTest(x, y, RightSoftKeyBand(m_nScreenLeft))) {
        if (m_bOptionMenu) {
            m_bOptionMenu = false;
            m_host.InvalidateRect(DisplayRect(), false);
            return;
        }
        if (const std::optional<int> back = BackScreen(m_nScreen)) {
            ChangeScreen(*back);
            m_host.InvalidateRect(DisplayRect(), false);
        }
    }

    // Unlike the press, the release follows the theme's soft-key height.
    const int L = m_nScreenLeft;
    // Measured from the display's top at run time, so the zone grows upwards from the bottom edge
    // as the theme's left key gets taller.
    const int B = m_nScreenTop + kDisplayHeight;
    if (m_nScreen != SCREEN_CREATEMESSAGE
        && HitTest(x, y, Rect{L, WrapSub(B, m_nLeftSoftKeyHeight), L + kSoftKeyBandWidth, B})) {
        m_bOptionMenu = true;
        m_host.InvalidateRect(DisplayRect(), false);
    }

    // Covers a pressed soft key at once, whatever the release did.
    DrawSoftKeyBar(1);
    DrawSoftKeyBar(2);

    SelectByRelease(x, y);
}

void CLumvexView::SelectByRelease(int x, int y)
{
    // The table is read with the current screen, which may have changed earlier in the same
    // release. The icon case uses the last hovered icon, while the row case tests the first row
    // whichever row is highlighted.
    switch (ScreenItemsFor(m_nScreen).released) {
    case ReleasedItem::FocusedIcon:
        if (HitTest(x, y, m_curMenuItem.rect)) {
            if (const std::optional<int> opened = ScreenOpenedByMenuImage(m_curMenuItem.strStdImage)) {
                ChangeScreen(*opened);
                m_host.InvalidateRect(DisplayRect(), false);
            }
        }
        break;
    case ReleasedItem::FirstRow:
        if (HitTest(x, y, m_aListRows[0].rect)) {
            if (const std::optional<int> opened = ScreenOpenedByFirstRow(m_nScreen)) {
                ChangeScreen(*opened);
                m_host.InvalidateRect(DisplayRect(), false);
            }
        }
        break;
    case ReleasedItem::Anywhere: m_host.InvalidateRect(DisplayRect(), false); break;
    case ReleasedItem::None: break;
    }
}

void CLumvexView::OnLButtonDblClk(int x, int y)
{
    // When an ordinary press on the key came first, the screen is already SCREEN_MULTIMEDIA, and
    // this moves on from there to the player.
    if (HitTest(x, y, kMusicKey.zone)) {
        ChangeScreen(SCREEN_MUSICPLAYER);
        m_host.InvalidateRect(DisplayRect(), false);
    }
}

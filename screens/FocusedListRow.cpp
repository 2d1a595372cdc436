/*
 * Draws the focused row's frame, then its content in the selected font; on the profiles screen the
 * first row, known by its rectangle, gets a different mark.
 */
#include "LumvexView.h"

#include "ThemeFont.h"

void CLumvexView::DrawFocusedListRow(KeyZone row, int nFrameStyle)
{
    DrawSettingFrame(row.rect, nFrameStyle);
    auto surface = m_host.OpenWindowSurface();
    Font font;
    ApplyThemeFont(*surface, font, kFontListitemASel);
    const char* strMark = nullptr;
    if (m_nScreen == SCREEN_PROFILES)
        strMark = row.rect == m_aListRows[0].rect ? "singlesel_mark_indicator_sel" : "radiobtn_mark_indicator_std";
    DrawListRowContent(*surface, row, strMark);
}

#include "LumvexView.h"

#include "ListContents.h"
#include "ThemeFont.h"

void CLumvexView::DrawFocusedListRow(KeyZone row, int nFrameStyle)
{
    DrawSettingFrame(row.rect, nFrameStyle);
    auto surface = m_host.OpenWindowSurface();
    Font font;
    ApplyThemeFont(*surface, font, kFontListitemASel);
    const char* strMark = nullptr;
    if (m_nScreen == SCREEN_PROFILES)
        strMark = row.rect == m_aListRows[0].rect ? kActiveRadioMark : kOtherRadioMark;
    DrawListRowContent(*surface, row, strMark);
}

#include "LumvexView.h"

#include "ThemeFont.h"
#include "Wrap32.h"

namespace {

// The caption strip under a cell: this far below it, this high.
constexpr int kCaptionGap = 4;
constexpr int kCaptionHeight = 20;

} // namespace

void CLumvexView::DrawMenuItem(Rect rect, std::string strImage, std::string strLabel)
{
    auto surface = m_host.OpenWindowSurface();
    Image picture;
    LoadThemeImage(picture, strImage);
    picture.Draw(*surface, rect);

    Font font;
    ApplyThemeFont(*surface, font, rect == m_rcFocus ? kFontGriditemH : kFontGriditemStd);
    // As wide as the cell is high: the cells are square.
    const int s = WrapSub(rect.bottom, rect.top);
    const int top = WrapAdd(rect.top, s, kCaptionGap);
    surface->DrawText(strLabel, Rect{rect.left, top, WrapAdd(rect.left, s), WrapAdd(top, kCaptionHeight)},
                      TextFormatCentre);
}

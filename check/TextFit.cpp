#include "TextFit.h"

#include "LumvexView.h"
#include "Profile.h"
#include "TextMetrics.h"
#include "ThemeFont.h"

namespace {

// A font style as the theme sets it; equal ones measure alike.
struct AppliedFont {
    const ThemeFont* style;
    int nSize;
    int nStyle;
};

AppliedFont ReadFont(const CLumvexView& view, const ThemeFont& style)
{
    return {&style, GetPrivateProfileIntA(style.section, "Size", style.defaultSize, view.m_strCommonIni),
            GetPrivateProfileIntA(style.section, "Style", 0, view.m_strCommonIni)};
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int TextWidth(const std::string& text, const AppliedFont& applied)
{
    Font font;
    CreateThemeFont(font, applied.nSize, applied.nStyle);
    // A style the program cannot make leaves the surface's own font selected.
    return MeasureText(text, font.IsEmpty() ? FontSpec{} : font.Attributes()).width;
}

} // namespace

std::vector<TextOverflow> FindTextOverflows(const CLumvexView& view)
{
    std::vector<TextOverflow> overflows;
    const Rect display{view.m_nScreenLeft, view.m_nScreenTop, view.m_nScreenLeft + kDisplayWidth,
                       view.m_nScreenTop + kDisplayHeight};
    // Main-menu captions sit in a strip as wide as the square cell; the focused one is
    // written in the other style, measured only where that style differs.
    const AppliedFont plain = ReadFont(view, kFontGriditemStd);
    const AppliedFont focused = ReadFont(view, kFontGriditemH);
    std::vector<AppliedFont> fonts{plain};
    if (focused.nSize != plain.nSize || focused.nStyle != plain.nStyle)
        fonts.push_back(focused);
    for (const AppliedFont& font : fonts) {
        for (const MenuItem& item : view.m_aMenuItems) {
            // Cells the layout moves off the display show no caption.
            if (!Overlap(item.rect, display))
                continue;
            const int nBox = item.rect.Height();
            const int nWidth = TextWidth(item.strLabel, font);
            if (nWidth > nBox)
                overflows.push_back({SCREEN_MAINMENU, item.strLabel, font.style->section, font.nSize, nBox, nWidth});
        }
    }
    return overflows;
}

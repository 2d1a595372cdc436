/*
 * Turns the font sections of the theme's common.ini into fonts and text colours on a surface.
 * ApplyThemeFont reads the keys, has CreateThemeFont build the font, and selects it before setting
 * the colour.
 */
#include "ThemeFont.h"

#include "LumvexView.h"
#include "Profile.h"

namespace {

constexpr int kStyleBold = 1;
constexpr int kStyleItalic = 2;
constexpr int kStyleUnderline = 4;
constexpr int kStyleStrikeOut = 8;
constexpr int kLargestStyle = 15;

} // namespace

void CreateThemeFont(Font& font, int nHeight, int nStyle)
{
    // Deleted before the style is checked, so a refused style leaves no font rather than the
    // previous one.
    font.Delete();
    if (nStyle < 0 || nStyle > kLargestStyle)
        return;
    FontSpec description;
    description.height = nHeight;
    // Style 5 is 4 + 1: bold and underlined, so weight 900.
    description.weight = (nStyle & kStyleBold) ? 900 : 400;
    description.italic = (nStyle & kStyleItalic) != 0;
    description.underline = (nStyle & kStyleUnderline) != 0;
    description.strikeOut = (nStyle & kStyleStrikeOut) != 0;
    description.pitchAndFamily = 32;
    description.face = "Arial";
    font.Create(description);
}

Colour ColorFromRgb(int nValue)
{
    const auto value = static_cast<std::uint32_t>(nValue);
    // Red and blue change places: 0xFF8000 gives 0xFF | 0x80 << 8 | 0, which is 0x0080FF.
    return ((value >> 16) & 0xFF) | (((value >> 8) & 0xFF) << 8) | ((value & 0xFF) << 16);
}

void CLumvexView::ApplyThemeFont(Surface& surface, Font& font, const ThemeFont& style)
{
    const int nStyle = GetPrivateProfileIntA(style.section, "Style", 0, m_strCommonIni);
    const int nSize = GetPrivateProfileIntA(style.section, "Size", style.defaultSize, m_strCommonIni);
    CreateThemeFont(font, nSize, nStyle);
    font.SetSection(style.section);
    surface.SelectFont(font);
    const int nColour = GetPrivateProfileIntA(style.section, "Color", 0, m_strCommonIni);
    surface.SetTextColour(ColorFromRgb(nColour));
    surface.SetTransparentBackground();
}

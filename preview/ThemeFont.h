#pragma once

#include "Font.h"
#include "Rect.h"

// A font style section of the theme's common.ini, with the keys Style, Size and
// Color; read afresh each time it is applied. Only the height has a default of
// its own per section.
struct ThemeFont {
    const char* section;
    int defaultSize;
};

inline constexpr ThemeFont kFontSoftkeyStd{"Font_SoftkeyStd", 22};
inline constexpr ThemeFont kFontSoftkeySel{"Font_SoftkeySel", 22};
inline constexpr ThemeFont kFontHeaderAStd{"Font_HeaderAStd", 22};
inline constexpr ThemeFont kFontAiaStd{"Font_AiaStd", 16};
inline constexpr ThemeFont kFontListitemAStd{"Font_ListitemAStd", 22};
inline constexpr ThemeFont kFontListitemASel{"Font_ListitemASel", 22};
inline constexpr ThemeFont kFontOptmenuItemStd{"Font_OptmenuItemStd", 20};
inline constexpr ThemeFont kFontOptmenuItemH{"Font_OptmenuItemH", 20};
inline constexpr ThemeFont kFontGriditemStd{"Font_GriditemStd", 14};
inline constexpr ThemeFont kFontGriditemH{"Font_GriditemH", 14};

// Style bits: 1 bold, 2 italic, 4 underline, 8 strike-out. A style outside
// 0..15 leaves the font empty, so selecting it keeps the surface's font.
void CreateThemeFont(Font& font, int nHeight, int nStyle);

// Theme colours are 0xRRGGBB; surface colours keep red in the low byte.
Colour ColorFromRgb(int nValue);

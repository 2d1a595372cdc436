/*
 * Builds the text of two theme ini files with one number in every layout key and another as every
 * font size, then writes them under the current folder. A test should be in its own working folder
 * first, as WriteFile replaces existing files.
 */
#include "HostileTheme.h"

#include "TestSupport.h"

#include <string>

namespace {

// Each name becomes a section with the same three keys: Style, Size and Color.
constexpr const char* kFontSections[] = {
    "Font_SoftkeyStd", "Font_SoftkeySel",     "Font_HeaderAStd",   "Font_AiaStd",    "Font_ListitemAStd",
    "Font_ListitemASel", "Font_OptmenuItemStd", "Font_OptmenuItemH", "Font_GriditemStd", "Font_GriditemH",
};

} // namespace

void WriteHostileThemeIni(std::int32_t value, std::int32_t fontSize)
{
    // Written in decimal with its sign, so the whole range fits, down to -2147483648.
    const std::string v = std::to_string(value);
    std::string common = "[ZHeader_1]\nPadding_Top=" + v + "\nPadding_Bottom=" + v + "\n";
    for (const char* section : {"ZSoftKey_Left", "ZSoftKey_Right"})
        common += std::string("[") + section + "]\nPadding_Top=" + v + "\nPadding_Bottom=" + v + "\n";
    // Style stays 1; only the size and the colour vary.
    for (const char* section : kFontSections)
        common += std::string("[") + section + "]\nStyle=1\nSize=" + std::to_string(fontSize) + "\nColor=" + v + "\n";
    WriteFile("ini/common.ini", common);
    WriteFile("ini/mainmenu.ini", "[ZImageContainer_1]\nBg_Size_Std=" + v + "\n[ZIconView_1]\nPadding_Left=" + v
                                      + "\nPadding_Top=" + v + "\n[ZIconViewItem_1]\nSpacing_V1=" + v + "\n");
}

/*
 * Builds the text of the theme's two ini files from two constant tables, one of layout values and
 * one of font styles. IniText takes the layout rows of one file, opens a section whenever the
 * section name changes, and adds the font sections to common.ini alone. One pass serves both the
 * defaults and the sample's values.
 */
#include "IniTable.h"

#include <array>
#include <cstdio>

namespace {

// Keep the rows of one section adjacent, and within it those with the same role: IniText compares
// each row only with the one before, so a split group would repeat its heading. At the defaults
// the header is 5 + 5 + 27 = 37 pixels high and a soft key 2 * (5 + 5) + 16 = 36.
constexpr auto kLayoutKeys = std::to_array<IniKey>({
    {IniFile::Common, "ZHeader_1", "Padding_Top", 5, 5, "header height = Padding_Top + Padding_Bottom + 27"},
    {IniFile::Common, "ZHeader_1", "Padding_Bottom", 5, 5, "header height = Padding_Top + Padding_Bottom + 27"},
    {IniFile::Common, "ZSoftKey_Left", "Padding_Top", 5, 5,
     "left soft-key height = 2 * (Padding_Top + Padding_Bottom) + 16"},
    {IniFile::Common, "ZSoftKey_Left", "Padding_Bottom", 5, 5,
     "left soft-key height = 2 * (Padding_Top + Padding_Bottom) + 16"},
    {IniFile::Common, "ZSoftKey_Right", "Padding_Top", 5, 5,
     "right soft-key height = 2 * (Padding_Top + Padding_Bottom) + 16"},
    {IniFile::Common, "ZSoftKey_Right", "Padding_Bottom", 5, 5,
     "right soft-key height = 2 * (Padding_Top + Padding_Bottom) + 16"},
    {IniFile::MainMenu, "ZImageContainer_1", "Bg_Size_Std", 49, 49, "main-menu icon cell size in pixels"},
    {IniFile::MainMenu, "ZIconView_1", "Padding_Left", 2, 2, "main-menu grid: left margin"},
    {IniFile::MainMenu, "ZIconView_1", "Padding_Top", 4, 4, "main-menu grid: space under the header"},
    {IniFile::MainMenu, "ZIconViewItem_1", "Spacing_V1", 1, 1, "main-menu grid: row gap = 8 * Spacing_V1 + 18"},
});

// The first number is the default size; the next three are the sample's style, size and colour.
constexpr auto kFontStyles = std::to_array<FontStyle>({
    {"Font_SoftkeyStd", 22, 0, 20, 0xFFFFFF, "soft-key labels"},
    {"Font_SoftkeySel", 22, 0, 20, 0xFFFFFF, "pressed soft-key labels"},
    {"Font_HeaderAStd", 22, 0, 22, 0x16324A, "screen titles (the music player's title is always black)"},
    {"Font_AiaStd", 16, 0, 16, 0x3D5A73, "sub-header texts"},
    {"Font_ListitemAStd", 22, 0, 18, 0x1C3148, "list row captions"},
    {"Font_ListitemASel", 22, 0, 18, 0xFFFFFF, "the focused row's caption"},
    {"Font_OptmenuItemStd", 20, 0, 16, 0xE6EEF6, "option-menu entries"},
    {"Font_OptmenuItemH", 20, 0, 16, 0xFFFFFF, "the highlighted option entry"},
    {"Font_GriditemStd", 14, 0, 11, 0x3D5A73, "main-menu and thumbnail captions"},
    {"Font_GriditemH", 14, 0, 11, 0x0F5FA3, "the focused main-menu or thumbnail caption"},
});

void AppendLine(std::string& text, const std::string& line) { text += line + "\r\n"; }

std::string Hex(int colour)
{
    // Eight characters and the terminator fit easily; the mask keeps 24 bits, so there are never
    // more than six digits.
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", unsigned(colour) & 0xFFFFFFu);
    return text;
}

} // namespace

std::span<const IniKey> LayoutKeys() { return kLayoutKeys; }

std::span<const FontStyle> FontStyles() { return kFontStyles; }

const char* IniFileName(IniFile file) { return file == IniFile::Common ? "common.ini" : "mainmenu.ini"; }

std::string IniText(IniFile file, IniValues values)
{
    const bool sample = values == IniValues::Sample;
    std::string text;
    AppendLine(text, std::string("; ") + IniFileName(file) + (sample ? ", Orvanta sample theme" : ", default values"));
    std::string section;
    std::string role;
    for (const IniKey& key : kLayoutKeys) {
        if (key.file != file)
            continue;
        if (section != key.section) {
            section = key.section;
            // Clearing the role makes a new section print its role line even if the text equals
            // the last one.
            role.clear();
            AppendLine(text, "");
            AppendLine(text, "[" + section + "]");
        }
        if (role != key.role) {
            role = key.role;
            AppendLine(text, "; " + role);
        }
        AppendLine(text, std::string(key.key) + "=" + std::to_string(sample ? key.sampleValue : key.defaultValue));
    }
    // Font styles belong to common.ini, so mainmenu.ini ends here.
    if (file != IniFile::Common)
        return text;
    for (const FontStyle& font : kFontStyles) {
        AppendLine(text, "");
        AppendLine(text, "; " + std::string(font.role) + ". Style: 1 bold, 2 italic, 4 underline, 8 strike-out; "
                                                           "Size: pixels; Color: 0xRRGGBB");
        AppendLine(text, "[" + std::string(font.section) + "]");
        // Style and Color have no default column: both are 0, which Hex writes as 0x000000.
        AppendLine(text, "Style=" + std::to_string(sample ? font.sampleStyle : 0));
        AppendLine(text, "Size=" + std::to_string(sample ? font.sampleSize : font.defaultSize));
        AppendLine(text, "Color=" + Hex(sample ? font.sampleColour : 0));
    }
    return text;
}

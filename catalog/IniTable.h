#pragma once

#include <span>
#include <string>

// The theme's two ini files.
enum class IniFile { Common, MainMenu };

// A layout value of a theme ini file.
struct IniKey {
    IniFile file;
    const char* section;
    const char* key;
    int defaultValue;  // what the program uses when the key is missing
    int sampleValue;   // what the bundled sample sets
    const char* role;
};

// A font style section of common.ini: keys Style, Size and Color.
struct FontStyle {
    const char* section;
    int defaultSize;  // Style and Color default to 0
    int sampleStyle;
    int sampleSize;
    int sampleColour;  // 0xRRGGBB
    const char* role;
};

std::span<const IniKey> LayoutKeys();
std::span<const FontStyle> FontStyles();

const char* IniFileName(IniFile file);

// The text of an ini file with every section and key, at the defaults or at the sample's values.
enum class IniValues { Defaults, Sample };
std::string IniText(IniFile file, IniValues values);

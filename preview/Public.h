#pragma once

#include <string>
#include <vector>

// The theme paths shared by the command pane and the preview pane.
extern std::string g_strIconPath;   // image folder, ending in a separator
extern std::string g_strIniPath;    // ini folder, ending in a separator
extern std::string g_strWallpaper;  // wallpaper picture file

// The program's own settings file and its path entries.
inline constexpr const char* kCfgIni = "cfg\\cfg.ini";
inline constexpr const char* kWordListIni = "cfg\\wordlist.ini";

struct PathSetting {
    const char* section;
    const char* key;
    const char* defaultValue;
};

inline constexpr PathSetting kIconPathSetting{"icon", "path", "icons\\"};
inline constexpr PathSetting kIniPathSetting{"ini", "path", "ini\\"};
inline constexpr PathSetting kWallpaperSetting{"bg_pic", "path", "cfg\\e2.jpg"};

// A stored path, read whole.
std::string ReadPathSetting(const PathSetting& setting);

struct ProfileEntry;

// The three paths as cfg\cfg.ini stores them, in the order they are written.
std::vector<ProfileEntry> PathEntries(const std::string& icon, const std::string& ini, const std::string& wallpaper);

// Writes the three paths into cfg\cfg.ini in one whole-file rewrite, so a choice outlives
// a crash; false, leaving the file as it was, when it cannot be written.
bool WritePathSettings(const std::string& icon, const std::string& ini, const std::string& wallpaper);

#pragma once

#include <string>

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

/*
 * Holds the shared theme paths and maps them to and from their entries in the settings file.
 */
#include "Public.h"

#include "Profile.h"

std::string g_strIconPath;
std::string g_strIniPath;
std::string g_strWallpaper;

std::string ReadPathSetting(const PathSetting& setting)
{
    return GetPrivateProfileStringA(setting.section, setting.key, setting.defaultValue, kCfgIni);
}

// Shared by WritePathSettings and OnDestroy, so both save under the same keys.
std::vector<ProfileEntry> PathEntries(const std::string& icon, const std::string& ini, const std::string& wallpaper)
{
    return {{kIconPathSetting.section, kIconPathSetting.key, icon},
            {kIniPathSetting.section, kIniPathSetting.key, ini},
            {kWallpaperSetting.section, kWallpaperSetting.key, wallpaper}};
}

bool WritePathSettings(const std::string& icon, const std::string& ini, const std::string& wallpaper)
{
    return WritePrivateProfileEntries(PathEntries(icon, ini, wallpaper), kCfgIni);
}

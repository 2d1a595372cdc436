#include "Public.h"

#include "Profile.h"

std::string g_strIconPath;
std::string g_strIniPath;
std::string g_strWallpaper;

std::string ReadPathSetting(const PathSetting& setting)
{
    return GetPrivateProfileStringA(setting.section, setting.key, setting.defaultValue, kCfgIni);
}

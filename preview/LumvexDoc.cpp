/*
 * Fills the three shared path globals from the settings file at start.
 */
#include "LumvexDoc.h"

#include "Public.h"

CLumvexDoc::CLumvexDoc()
{
    g_strIconPath = ReadPathSetting(kIconPathSetting);
    g_strIniPath = ReadPathSetting(kIniPathSetting);
    g_strWallpaper = ReadPathSetting(kWallpaperSetting);
}

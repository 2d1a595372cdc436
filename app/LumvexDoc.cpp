/*
 * Reads three path settings at construction and copies each into both a member and its matching
 * global.
 */
#include "LumvexDoc.h"

#include "Public.h"

CLumvexDoc::CLumvexDoc()
{
    m_strIconPath = ReadPathSetting(kIconPathSetting);
    g_strIconPath = m_strIconPath;
    m_strIniPath = ReadPathSetting(kIniPathSetting);
    g_strIniPath = m_strIniPath;
    m_strWallpaper = ReadPathSetting(kWallpaperSetting);
    g_strWallpaper = m_strWallpaper;
}

/*
 * Checks how the icon, ini and wallpaper paths get from cfg/cfg.ini into the globals and the view.
 * Constructing the document fills the three globals, with defaults where nothing is stored. The
 * view then reads the file again for itself, so the file has to be in place before either is
 * built.
 */
#include "LumvexDoc.h"
#include "LumvexView.h"
#include "Profile.h"
#include "Public.h"
#include "RecordingSurface.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PathGlobals, DefaultsWithoutCfg)
{
    ScopedWorkDir dir;
    // Start values that match no default, so a path the constructor failed to set would show up.
    g_strIconPath = g_strIniPath = g_strWallpaper = "stale";
    CLumvexDoc doc;
    EXPECT_EQ(g_strIconPath, "icons\\");
    EXPECT_EQ(g_strIniPath, "ini\\");
    EXPECT_EQ(g_strWallpaper, "cfg\\e2.jpg");
}

TEST(PathGlobals, StoredPathsAreReadByDocumentAndView)
{
    ScopedWorkDir dir;
    WriteFile("cfg/cfg.ini", "[icon]\r\npath=D:\\themes\\blue\\\r\n[ini]\r\npath=/home/d/ini/\r\n[bg_pic]\r\n"
                             "path=壁纸.jpg\r\n[word_1]\r\nword=fsdfsd\r\n");
    CLumvexDoc doc;
    EXPECT_EQ(g_strIconPath, "D:\\themes\\blue\\");
    EXPECT_EQ(g_strIniPath, "/home/d/ini/");
    EXPECT_EQ(g_strWallpaper, "壁纸.jpg");

    // Disagrees with the file, which shows that the view takes its folder from there and not from
    // the global.
    g_strIconPath = "changed\\";
    RecordingHost host;
    CLumvexView view(host);
    EXPECT_EQ(view.m_strIconPath, "D:\\themes\\blue\\");
    EXPECT_EQ(view.m_strCommonIni, "/home/d/ini/common.ini");
    // The view hands its own reading of the image folder back to the global.
    EXPECT_EQ(g_strIconPath, "D:\\themes\\blue\\");
}

TEST(PathGlobals, LongPathsRoundTrip)
{
    ScopedWorkDir dir;
    // Creates the cfg folder before the profile calls write into it.
    WriteFile("cfg/.keep", "");
    std::string longPath = "/srv/主题/";
    // Passes 300 bytes, so a shorter fixed buffer on the way would cut the path.
    while (longPath.size() < 300)
        longPath += "folder/";
    ASSERT_GE(longPath.size(), 300u);
    ASSERT_TRUE(WritePrivateProfileStringA("icon", "path", longPath, kCfgIni));
    ASSERT_TRUE(WritePrivateProfileStringA("bg_pic", "path", longPath + "wall.png", kCfgIni));
    CLumvexDoc doc;
    EXPECT_EQ(g_strIconPath, longPath);
    EXPECT_EQ(g_strWallpaper, longPath + "wall.png");
    RecordingHost host;
    CLumvexView view(host);
    EXPECT_EQ(view.m_strIconPath, longPath);
}

} // namespace

#pragma once

#include <string>

// The document: no data of its own beyond the paths it loads into the globals at start.
class CLumvexDoc {
public:
    CLumvexDoc();

    std::string m_strIconPath;
    std::string m_strIniPath;
    std::string m_strWallpaper;
};

#pragma once

#include <string>

// The captions printed beside the phone over the paths in use. The desktop program gives them in
// its own language; a render keeps the handset program's.
struct PathCaptions {
    std::string iconFolder = "图标路径：";
    std::string iniFolder = "ini路径：";
    std::string wallpaper = "桌面壁纸路径:";
};

#include "LumvexView.h"

#include "Profile.h"
#include "Public.h"

namespace {

constexpr const char* kFiller = "fsdfsd";

} // namespace

void CLumvexView::OnDestroy()
{
    struct Entry {
        const char* section;
        const char* key;
        const std::string value;
        const char* file;
    };
    // The view's copies: every paint refreshes them from the globals, and every
    // change in the command pane repaints, so they are what the user last chose.
    const Entry entries[] = {
        {kIconPathSetting.section, kIconPathSetting.key, m_strIconPath, kCfgIni},
        {kIniPathSetting.section, kIniPathSetting.key, m_strIniPath, kCfgIni},
        {kWallpaperSetting.section, kWallpaperSetting.key, m_strWallpaper, kCfgIni},
        {"word_1", "word", kFiller, kCfgIni},
        {"word_100", "word", kFiller, kWordListIni},
    };
    // A missing cfg folder or a failed write is ignored: the next start uses the defaults.
    for (const Entry& entry : entries)
        WritePrivateProfileStringA(entry.section, entry.key, entry.value, entry.file);
}

#include "LumvexView.h"

#include "Profile.h"
#include "Public.h"

#include <string_view>
#include <vector>

namespace {

constexpr const char* kFiller = "fsdfsd";

} // namespace

void CLumvexView::OnDestroy()
{
    struct Entry {
        const char* file;
        ProfileEntry entry;
    };
    // The view's copies: every paint refreshes them from the globals, and every
    // change in the command pane repaints, so they are what the user last chose.
    const Entry entries[] = {
        {kCfgIni, {kIconPathSetting.section, kIconPathSetting.key, m_strIconPath}},
        {kCfgIni, {kIniPathSetting.section, kIniPathSetting.key, m_strIniPath}},
        {kCfgIni, {kWallpaperSetting.section, kWallpaperSetting.key, m_strWallpaper}},
        {kCfgIni, {"word_1", "word", kFiller}},
        {kWordListIni, {"word_100", "word", kFiller}},
    };
    // Each file takes all its entries in one rewrite, so a program killed while
    // saving leaves it old or new, never half of each. A missing cfg folder or a
    // failed write is ignored: the next start uses what the file holds.
    for (const char* file : {kCfgIni, kWordListIni}) {
        std::vector<ProfileEntry> forFile;
        for (const Entry& entry : entries) {
            if (std::string_view(entry.file) == file)
                forFile.push_back(entry.entry);
        }
        WritePrivateProfileEntries(forFile, file);
    }
}

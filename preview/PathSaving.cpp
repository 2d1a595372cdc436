#include "LumvexView.h"

#include "Profile.h"
#include "Public.h"

#include <vector>

namespace {

constexpr const char* kFiller = "fsdfsd";

} // namespace

void CLumvexView::OnDestroy()
{
    // The view's copies: every paint refreshes them from the globals, and every
    // change in the command pane repaints, so they are what the user last chose.
    // Each file takes all its entries in one rewrite, so a program killed while
    // saving leaves it old or new, never half of each. A missing cfg folder or a
    // failed write is ignored: the next start uses what the file holds.
    std::vector<ProfileEntry> cfg = PathEntries(m_strIconPath, m_strIniPath, m_strWallpaper);
    cfg.push_back({"word_1", "word", kFiller});
    WritePrivateProfileEntries(cfg, kCfgIni);
    WritePrivateProfileEntries({{"word_100", "word", kFiller}}, kWordListIni);
}

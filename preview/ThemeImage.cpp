/*
 * Finds the picture file for a theme id. ThemeImageCandidates lists the paths in the order they
 * are tried, and LoadThemeImage takes the first one that loads, then reports the lookup to the
 * callback, if one is set.
 */
#include "LumvexView.h"

#include "Paths.h"

namespace {

constexpr const char* kFallbackFolder = "default_icons\\";

// The edits that turn one candidate path into the next.
struct CandidateStep {
    const char* from;  // nullptr: the image folder's text
    const char* to;
};

constexpr CandidateStep kFollowingCandidates[] = {
    {".png", ".gif"},
    {".gif", ".bmp"},
    {nullptr, kFallbackFolder},
    {".png", ".gif"},
    {".gif", ".bmp"},
};

} // namespace

std::vector<ThemeImageCandidate> CLumvexView::ThemeImageCandidates(const std::string& id) const
{
    std::string path = m_strIconPath + id + ".png";
    std::vector<ThemeImageCandidate> candidates{{path, false}};
    bool bFallback = false;
    // With the folder "t\" and the id "x" the list is t\x.png, t\x.gif, t\x.bmp, then the same
    // three names under default_icons\.
    for (const CandidateStep& step : kFollowingCandidates) {
        if (step.from) {
            ReplaceAll(path, step.from, step.to);
        } else if (m_strIconPath.empty()) {
            // Nothing to replace: the fallback folder still gets its turn.
            path = step.to + path;
            ReplaceAll(path, ".bmp", ".png");
            bFallback = true;
        } else {
            ReplaceAll(path, m_strIconPath, step.to);
            ReplaceAll(path, ".bmp", ".png");
            bFallback = true;
        }
        candidates.push_back({path, bFallback});
    }
    return candidates;
}

void CLumvexView::LoadThemeImage(Image& image, std::string id)
{
    bool loaded = false;
    std::string file;
    for (const ThemeImageCandidate& candidate : ThemeImageCandidates(id)) {
        loaded = image.Load(candidate.path);
        if (loaded) {
            file = candidate.path;
            break;
        }
    }
    // The file is empty when no candidate loaded.
    if (m_onLookup)
        m_onLookup(id, file);
    // Moved only here, because the lookup and the callback above still read the id.
    image.SetThemeId(std::move(id));
}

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

void CLumvexView::LoadThemeImage(Image& image, std::string id)
{
    std::string path = m_strIconPath + id + ".png";
    bool loaded = image.Load(path);
    for (const CandidateStep& step : kFollowingCandidates) {
        if (loaded)
            break;
        if (step.from) {
            ReplaceAll(path, step.from, step.to);
        } else if (m_strIconPath.empty()) {
            // Nothing to replace: the fallback folder still gets its turn.
            path = step.to + path;
            ReplaceAll(path, ".bmp", ".png");
        } else {
            ReplaceAll(path, m_strIconPath, step.to);
            ReplaceAll(path, ".bmp", ".png");
        }
        loaded = image.Load(path);
    }
    if (m_onLookup)
        m_onLookup(id, loaded ? path : std::string());
}

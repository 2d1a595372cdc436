#include "PicturesAhead.h"

#include "FileCaching.h"
#include "Image.h"
#include "InstalledPictures.h"
#include "LumvexView.h"
#include "PictureTable.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr Usage kDrawnByAPaint = (Usage(1) << kScreenCount) - 1;

// The program's own pictures, the phone body the largest of all, first, so that no
// thread is left with a long decode at the end; then the theme's, as the view looks them up.
struct Wanted {
    std::vector<std::string> programFiles;
    std::vector<std::string> ids;
};

Wanted WantedPictures()
{
    Wanted wanted;
    for (const ProgramPicture& picture : ProgramPictures())
        if (picture.usage & (kDrawnByAPaint | kAtStart))
            wanted.programFiles.emplace_back(picture.file);
    for (const PictureId& entry : ExpandedThemePictures())
        if (entry.picture->usage & (kDrawnByAPaint | kAtStart))
            wanted.ids.push_back(entry.id);
    return wanted;
}

// Half the budget: the paints' own decodes and the cache's order stay as they were for the rest.
bool CacheHasRoom() { return MeasureCaches().pictureBytes < PictureCacheBudget() / 2; }

} // namespace

void DecodePicturesAhead(const CLumvexView& view)
{
    if (!FileCachingOn() || UsedFileNotingOn())
        return;
    const Wanted wanted = WantedPictures();
    const std::size_t programs = wanted.programFiles.size();
    const std::size_t total = programs + wanted.ids.size();
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < total && CacheHasRoom(); i = next++) {
            Image image;
            if (i < programs) {
                LoadProgramPicture(image, wanted.programFiles[i]);
                continue;
            }
            // The first candidate there is the one a paint loads.
            for (const ThemeImageCandidate& candidate : view.ThemeImageCandidates(wanted.ids[i - programs]))
                if (image.Load(candidate.path))
                    break;
        }
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min(cores, total); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those there share the rest
        }
    }
    work();
}

#include "PicturesAhead.h"

#include "FileCaching.h"
#include "Image.h"
#include "InstalledPictures.h"
#include "LumvexView.h"
#include "PictureTable.h"
#include "ProgramFile.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr Usage kDrawnByAPaint = (Usage(1) << kScreenCount) - 1;

// The phone body, the largest picture of a usual theme, is 307 200 pixels; larger ones are left
// to the paint that draws them, so that all the decodes in flight here (2 MiB each at most) hold
// less than one large picture.
constexpr std::uint64_t kMostPixelsAhead = std::uint64_t(512) * 1024;

// Only PNG files, whose header gives the size at a fixed place; others wait for their paint.
bool SmallPngAt(const std::string& programPath)
{
    const std::optional<ProgramFile> file = FindProgramFile(programPath);
    if (!file)
        return false;
    QFile in(QString::fromStdString(file->resolved));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = in.read(24);
    if (head.size() < 24 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return false;
    auto big32 = [&head](int at) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | std::uint8_t(head[at + i]);
        return std::uint64_t(value);
    };
    return big32(16) * big32(20) <= kMostPixelsAhead;
}

// Half the budget: the paints' own decodes and the cache's order stay as they were for the rest.
bool CacheHasRoom() { return MeasureCaches().pictureBytes < PictureCacheBudget() / 2; }

} // namespace

PicturesAhead::PicturesAhead(const CLumvexView& view) : m_view(view)
{
    if (!FileCachingOn() || UsedFileNotingOn())
        return;
    // The program's own pictures, the phone body the largest of all, first, so that no
    // thread is left with a long decode at the end; then the theme's, as the view looks them up.
    for (const ProgramPicture& picture : ProgramPictures())
        if (picture.usage & (kDrawnByAPaint | kAtStart))
            m_programFiles.emplace_back(picture.file);
    for (const PictureId& entry : ExpandedThemePictures())
        if (entry.picture->usage & (kDrawnByAPaint | kAtStart))
            m_ids.push_back(entry.id);
    // The calling thread paints meanwhile.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < cores; ++i) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those there share the rest
        }
    }
}

PicturesAhead::~PicturesAhead() = default;

void PicturesAhead::Work()
{
    const std::size_t total = m_programFiles.size() + m_ids.size();
    for (std::size_t i = m_next++; i < total && CacheHasRoom(); i = m_next++)
        Decode(i);
}

void PicturesAhead::Decode(std::size_t i)
{
    Image image;
    if (i < m_programFiles.size()) {
        if (SmallPngAt(m_programFiles[i]))
            LoadProgramPicture(image, m_programFiles[i]);
        return;
    }
    // The first candidate there is the one a paint loads.
    for (const ThemeImageCandidate& candidate : m_view.ThemeImageCandidates(m_ids[i - m_programFiles.size()])) {
        if (!FindProgramFile(candidate.path))
            continue;
        if (!SmallPngAt(candidate.path) || image.Load(candidate.path))
            break;
    }
}

#include "PictureCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "Paths.h"
#include "ProgramFile.h"

#include <QImage>

namespace {

constexpr std::size_t kDefaultBudget = std::size_t(128) * 1024 * 1024;
// What remembering a failure costs, beside its key.
constexpr std::size_t kFailedEntryBytes = 64;

std::shared_ptr<const QImage> Decode(const std::string& path, PictureDecoder decode)
{
    // The decoder checks the file, then opens it.
    CountFileStat();
    auto pixels = decode(path);
    if (pixels)
        CountFileOpen();
    return pixels;
}

} // namespace

IdentityCache<std::shared_ptr<const QImage>>& PictureStore()
{
    static IdentityCache<std::shared_ptr<const QImage>> store(kDefaultBudget);
    return store;
}

std::shared_ptr<const QImage> LoadCachedPicture(const std::string& programPath, PictureDecoder decode)
{
    if (!FileCachingOn()) {
        auto pixels = Decode(programPath, decode);
        if (pixels && UsedFileNotingOn())
            NoteUsedFile(CacheKeyOf(ResolvePath(programPath)));
        return pixels;
    }
    const std::optional<ProgramFile> file = FindProgramFile(programPath);
    if (!file)
        return nullptr;
    NoteUsedFile(file->key);
    auto& store = PictureStore();
    if (const auto* kept = store.Find(file->key, file->identity))
        return *kept;
    auto pixels = Decode(file->resolved, decode);
    const std::size_t bytes = file->key.size() + (pixels ? std::size_t(pixels->sizeInBytes()) : kFailedEntryBytes);
    store.Store(file->key, file->identity, pixels, bytes);
    return pixels;
}

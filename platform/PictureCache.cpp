#include "PictureCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "Paths.h"
#include "ProgramFile.h"

#include <QImage>

namespace {

constexpr std::size_t kDefaultBudget = std::size_t(128) * 1024 * 1024;
constexpr std::size_t kAbsentBudget = std::size_t(4) * 1024 * 1024;
// What remembering a failure or an absence costs, beside its paths.
constexpr std::size_t kEntryBytes = 64;

std::shared_ptr<const QImage> Decode(const std::string& path, PictureDecoder decode)
{
    // The decoder checks the file, then opens it.
    CountFileStat();
    auto pixels = decode(path);
    if (pixels)
        CountFileOpen();
    return pixels;
}

// Theme lookups try names that are not there, up to six per picture. A name
// absent as written, letter-case variants included, stays absent while the
// folder it would be in is unchanged: an entry added or renamed there changes
// the folder's times. Keyed by the path as written, valid against the folder.
IdentityCache<bool>& AbsentStore()
{
    static IdentityCache<bool> store(kAbsentBudget);
    return store;
}

} // namespace

IdentityCache<std::shared_ptr<const QImage>>& PictureStore()
{
    static IdentityCache<std::shared_ptr<const QImage>> store(kDefaultBudget);
    return store;
}

FileCacheBase& AbsentPictureStore() { return AbsentStore(); }

std::shared_ptr<const QImage> LoadCachedPicture(const std::string& programPath, PictureDecoder decode)
{
    if (!FileCachingOn()) {
        auto pixels = Decode(programPath, decode);
        if (pixels && UsedFileNotingOn())
            NoteUsedFile(AbsolutePathOf(ResolvePath(programPath)));
        return pixels;
    }
    const std::string written = WithForwardSlashes(programPath);
    std::optional<FileIdentity> folder;
    std::optional<ProgramFile> file;
    if (std::optional<FileIdentity> exact = IdentifyFile(written); exact && !exact->isFolder) {
        file = ProgramFile{written, *exact};
    } else {
        folder = IdentifyFile(FolderAsWritten(written));
        if (folder && folder->isFolder && AbsentStore().Find(written, *folder))
            return nullptr;
        file = FindProgramFile(programPath);
    }
    if (!file) {
        if (folder && folder->isFolder) {
            std::string absolute = AbsolutePathOf(written);
            const std::size_t bytes = written.size() + absolute.size() + kEntryBytes;
            AbsentStore().Store(written, std::move(absolute), *folder, true, bytes);
        }
        return nullptr;
    }
    if (UsedFileNotingOn())
        NoteUsedFile(AbsolutePathOf(file->resolved));
    auto& store = PictureStore();
    if (const auto kept = store.Find(file->resolved, file->identity))
        return *kept;
    auto pixels = Decode(file->resolved, decode);
    std::string absolute = AbsolutePathOf(file->resolved);
    const std::size_t bytes = file->resolved.size() + absolute.size()
                              + (pixels ? std::size_t(pixels->sizeInBytes()) : kEntryBytes);
    store.Store(file->resolved, std::move(absolute), file->identity, pixels, bytes);
    return pixels;
}

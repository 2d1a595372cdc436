/*
 * Serves parsed profiles from a store keyed by resolved path and checked against the file's
 * identity, so a file is read again only when that identity no longer matches or its entry is
 * gone. With caching off, every call goes straight to the reader.
 */
#include "ProfileCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "IniText.h"
#include "Paths.h"
#include "ProgramFile.h"

namespace {

constexpr std::size_t kBudget = std::size_t(16) * 1024 * 1024;

std::shared_ptr<const IniText> Read(const std::string& path, ProfileReader read)
{
    // The reader checks the file, then opens it.
    CountFileStat();
    CountFileOpen();
    return std::make_shared<const IniText>(read(path));
}

// One shared empty profile stands for every file not found, so callers can use the result without
// a null check.
std::shared_ptr<const IniText> EmptyProfile()
{
    static const auto empty = std::make_shared<const IniText>(std::string());
    return empty;
}

} // namespace

IdentityCache<std::shared_ptr<const IniText>>& ProfileStore()
{
    static IdentityCache<std::shared_ptr<const IniText>> store(kBudget);
    return store;
}

std::shared_ptr<const IniText> ReadCachedProfile(const std::string& programPath, ProfileReader read)
{
    if (!FileCachingOn()) {
        if (UsedFileNotingOn() && IsRegularFile(programPath))
            NoteUsedFile(AbsolutePathOf(ResolvePath(programPath)));
        return Read(programPath, read);
    }
    const std::optional<ProgramFile> file = FindProgramFile(programPath);
    // Nothing is stored for a missing file, so the next call looks for it again.
    if (!file)
        return EmptyProfile();
    if (UsedFileNotingOn())
        NoteUsedFile(AbsolutePathOf(file->resolved));
    auto& store = ProfileStore();
    if (const auto kept = store.Find(file->resolved, file->identity))
        return *kept;
    auto profile = Read(file->resolved, read);
    // Its length goes into the byte count below, so that sum has to come before the move into the
    // store.
    std::string absolute = AbsolutePathOf(file->resolved);
    // The parsed lines take about twice the file's bytes.
    const std::size_t bytes = file->resolved.size() + absolute.size() + 2 * std::size_t(file->identity.size);
    store.Store(file->resolved, std::move(absolute), file->identity, profile, bytes);
    return profile;
}

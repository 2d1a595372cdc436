#include "FolderListingCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "ProgramFile.h"

#ifndef _WIN32
#include <dirent.h>
#endif

namespace {

constexpr std::size_t kBudget = std::size_t(8) * 1024 * 1024;

std::shared_ptr<const FolderNames> ReadFolder(const std::string& folder)
{
    auto names = std::make_shared<FolderNames>();
#ifndef _WIN32
    CountFileOpen();
    // Plain readdir: no stat per entry, as a miss in a big theme folder happens often.
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
        names->emplace_back(entry->d_name);
    closedir(dir);
#else
    (void)folder;
#endif
    return names;
}

std::size_t BytesOf(const FolderNames& names)
{
    std::size_t bytes = sizeof(FolderNames);
    for (const std::string& name : names)
        bytes += sizeof(std::string) + name.size();
    return bytes;
}

} // namespace

IdentityCache<std::shared_ptr<const FolderNames>>& ListingStore()
{
    static IdentityCache<std::shared_ptr<const FolderNames>> store(kBudget);
    return store;
}

std::shared_ptr<const FolderNames> ListFolder(const std::string& folder)
{
    const std::string path = folder.empty() ? std::string(".") : folder;
    if (!FileCachingOn())
        return ReadFolder(path);
    // A folder's times change whenever an entry is added, removed or renamed.
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    if (!identity || !identity->isFolder)
        return std::make_shared<const FolderNames>();
    auto& store = ListingStore();
    if (const auto* kept = store.Find(path, *identity))
        return *kept;
    auto names = ReadFolder(path);
    std::string absolute = AbsolutePathOf(path);
    const std::size_t bytes = path.size() + absolute.size() + BytesOf(*names);
    store.Store(path, std::move(absolute), *identity, names, bytes);
    return names;
}

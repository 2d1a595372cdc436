#include "FolderListingCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "ProgramFile.h"

#include <algorithm>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <dirent.h>
#endif

namespace {

#ifdef _WIN32
std::wstring Widened(const std::string& utf8)
{
    std::wstring wide(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
    wide.resize(std::size_t(std::max(length, 0)));
    return wide;
}

std::string Narrowed(const wchar_t* wide)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return std::string();
    std::string utf8(std::size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back();
    return utf8;
}
#endif

constexpr std::size_t kBudget = std::size_t(8) * 1024 * 1024;

std::shared_ptr<const FolderNames> ReadFolder(const std::string& folder)
{
    auto names = std::make_shared<FolderNames>();
    CountFileOpen();
#ifndef _WIN32
    // Plain readdir: no stat per entry, as a miss in a big theme folder happens often.
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir))
        names->emplace_back(entry->d_name);
    closedir(dir);
#else
    // Names as stored on disk, in UTF-8: the file system's own spelling decides letter case.
    std::wstring pattern = Widened(folder);
    if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names->push_back(Narrowed(entry.cFileName));
    while (FindNextFileW(search, &entry));
    FindClose(search);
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

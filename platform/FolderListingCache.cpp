/*
 * Finds the stored spelling of a name in a folder when only its letter case may differ. With
 * caching on, ListFolder builds an index from folded names to real ones and keeps it under the
 * folder's identity; with caching off, CaseVariantIn scans the folder directly. Both ways fold
 * names with Folded and settle ties with ComesBefore, and these must stay shared for the two to
 * give the same answer.
 */
#include "FolderListingCache.h"

#include "FileCaching.h"
#include "FileCalls.h"
#include "ProgramFile.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstring>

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
    // UTF-8 never has fewer bytes than the UTF-16 text has units, so this buffer is large enough
    // and is cut to the real length afterwards.
    std::wstring wide(utf8.size(), L'\0');
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), int(wide.size()));
    wide.resize(std::size_t(std::max(length, 0)));
    return wide;
}

std::string Narrowed(const wchar_t* wide)
{
    // With -1 as the length the count includes the terminating zero: 1 means an empty name and 0 a
    // failure. That zero is also written to the buffer, hence the pop_back below.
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

// Folds ASCII letters only and leaves other bytes alone, so UTF-8 sequences stay whole and the
// length does not change.
std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return folded;
}

// Name order as the file dialogs show it, so the choice does not depend on the disk.
bool ComesBefore(const std::string& a, const std::string& b)
{
#ifdef _WIN32
    return QString::fromStdString(a) < QString::fromStdString(b);
#else
    return QFile::decodeName(QByteArray::fromStdString(a)) < QFile::decodeName(QByteArray::fromStdString(b));
#endif
}

// Calls `take` with each name in the folder.
template <typename Take>
void ReadFolder(const std::string& folder, Take take)
{
    CountFileOpen();
#ifndef _WIN32
    // Plain readdir: no stat per entry, as a miss in a big theme folder happens often.
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened yields no names, just like an empty one.
    if (!dir)
        return;
    // The name lives in the directory stream's own buffer and may be overwritten by the next
    // readdir, so `take` has to copy what it keeps.
    while (const dirent* entry = readdir(dir))
        take(entry->d_name);
    closedir(dir);
#else
    // Names as stored on disk, in UTF-8: the file system's own spelling decides letter case.
    std::wstring pattern = Widened(folder);
    // The separator is added only when missing; the search needs "folder\*" to list the contents
    // instead of the folder itself.
    if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    // The first entry came with the opening call, so it is taken before the next one is asked for.
    do
        take(Narrowed(entry.cFileName).c_str());
    while (FindNextFileW(search, &entry));
    FindClose(search);
#endif
}

std::shared_ptr<const FolderListing> ReadListing(const std::string& folder)
{
    auto names = std::make_shared<FolderListing>();
    ReadFolder(folder, [&names](const char* name) { names->Add(name); });
    return names;
}

// An empty folder name means the current folder, which the system calls know as ".".
std::string FolderPath(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

} // namespace

void FolderListing::Add(const std::string& name)
{
    // "Bg.bmp" and "bg.BMP" both fold to "bg.bmp". The one that comes first in name order stays,
    // here "Bg.bmp", whichever the disk lists first.
    const auto [it, added] = m_byFolded.try_emplace(Folded(name), name);
    if (!added && ComesBefore(name, it->second))
        it->second = name;
}

// The pointer leads into this listing and is valid no longer than the listing itself. Null means
// no entry matches; an exact match is found as well.
const std::string* FolderListing::CaseVariantOf(const std::string& name) const
{
    const auto it = m_byFolded.find(Folded(name));
    return it == m_byFolded.end() ? nullptr : &it->second;
}

std::size_t FolderListing::Bytes() const
{
    // Both strings and the hash node with its bucket.
    std::size_t bytes = sizeof(FolderListing) + m_byFolded.bucket_count() * sizeof(void*);
    for (const auto& [folded, name] : m_byFolded)
        bytes += 2 * sizeof(std::string) + 2 * sizeof(void*) + folded.size() + name.size();
    return bytes;
}

IdentityCache<std::shared_ptr<const FolderListing>>& ListingStore()
{
    static IdentityCache<std::shared_ptr<const FolderListing>> store(kBudget);
    return store;
}

// The result is never null: an absent folder, or a path that is a file, gives an empty listing.
std::shared_ptr<const FolderListing> ListFolder(const std::string& folder)
{
    const std::string path = FolderPath(folder);
    if (!FileCachingOn())
        return ReadListing(path);
    // A folder's times change whenever an entry is added, removed or renamed.
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    // The identity is taken before the folder is read. If an entry is added during the reading,
    // the listing is kept under the older times and a later identity will differ from it.
    if (!identity || !identity->isFolder)
        return std::make_shared<const FolderListing>();
    auto& store = ListingStore();
    if (const auto kept = store.Find(path, *identity))
        return *kept;
    auto names = ReadListing(path);
    std::string absolute = AbsolutePathOf(path);
    // Counts the two path strings along with the listing, so the store's budget covers the keys
    // too.
    const std::size_t bytes = path.size() + absolute.size() + names->Bytes();
    store.Store(path, std::move(absolute), *identity, names, bytes);
    return names;
}

std::optional<std::string> CaseVariantIn(const std::string& folder, const std::string& name)
{
    if (FileCachingOn()) {
        const std::string* found = ListFolder(folder)->CaseVariantOf(name);
        return found ? std::optional<std::string>(*found) : std::nullopt;
    }
    // Building an index for one look-up would cost more than comparing each name.
    const std::string wanted = Folded(name);
    std::optional<std::string> found;
    ReadFolder(FolderPath(folder), [&](const char* entry) {
        // Folding keeps the length, so names of another length are ruled out before the costlier
        // fold and comparison.
        if (wanted.size() != std::strlen(entry) || Folded(entry) != wanted)
            return;
        if (!found || ComesBefore(entry, *found))
            found = entry;
    });
    return found;
}

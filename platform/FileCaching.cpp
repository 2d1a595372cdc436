/*
 * Switches the file caches on and off, empties and measures them, and keeps the set of files noted
 * as used. Operations on all caches walk the list from Caches, while sizes and the budget go
 * straight to the single stores. Noting is independent of caching: names gather while it is on,
 * until TakeUsedFiles hands them over.
 */
#include "FileCaching.h"

#include "FolderListingCache.h"
#include "PictureCache.h"
#include "ProfileCache.h"
#include "ProgramFile.h"


#include <algorithm>
#include <unordered_set>

namespace {

bool g_bCaching = true;
bool g_bNoting = false;
std::unordered_set<std::string> g_usedFiles;

FileCacheBase* const* Caches()
{
    // The null entry ends the loops that walk this list. A new store has to be added before it, or
    // forgetting files would pass it by.
    static FileCacheBase* const caches[] = {&PictureStore(), &AbsentPictureStore(), &ProfileStore(), &ListingStore(),
                                                nullptr};
    return caches;
}

} // namespace

void SetFileCaching(bool on)
{
    g_bCaching = on;
    if (!on)
        ForgetAllCachedFiles();
}

bool FileCachingOn() { return g_bCaching; }

void ForgetCachedFiles(const std::string& path)
{
    // Made absolute with forward slashes first, so that a relative path or one with backslashes
    // reaches the same entries.
    const std::string key = AbsolutePathOf(WithForwardSlashes(path));
    for (FileCacheBase* const* cache = Caches(); *cache; ++cache)
        (*cache)->ForgetAtOrUnder(key);
}

void ForgetAllCachedFiles()
{
    for (FileCacheBase* const* cache = Caches(); *cache; ++cache)
        (*cache)->Clear();
}

CacheFootprint MeasureCaches()
{
    CacheFootprint footprint;
    footprint.pictures = PictureStore().Count();
    // The footprint has no field of its own for the bytes of absent names, so they are counted
    // here.
    footprint.pictureBytes = PictureStore().Bytes() + AbsentPictureStore().Bytes();
    footprint.absentPictures = AbsentPictureStore().Count();
    footprint.profiles = ProfileStore().Count();
    footprint.profileBytes = ProfileStore().Bytes();
    footprint.listings = ListingStore().Count();
    footprint.listingBytes = ListingStore().Bytes();
    return footprint;
}

void SetPictureCacheBudget(std::size_t bytes) { PictureStore().SetBudget(bytes); }

std::size_t PictureCacheBudget() { return PictureStore().Budget(); }

void SetUsedFileNoting(bool on)
{
    g_bNoting = on;
    if (!on)
        g_usedFiles.clear();
}

bool UsedFileNotingOn() { return g_bNoting; }

void NoteUsedFile(const std::string& key)
{
    if (g_bNoting)
        g_usedFiles.insert(key);
}

std::vector<std::string> TakeUsedFiles()
{
    std::vector<std::string> files(g_usedFiles.begin(), g_usedFiles.end());
    g_usedFiles.clear();
    // The set has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

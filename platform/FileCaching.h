#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The caches of decoded pictures, parsed ini files and folder listings. On by
// default; what they return is always what the file holds now.
void SetFileCaching(bool on);  // off also empties them
bool FileCachingOn();

// Drops what is kept for a file, or for a folder and everything under it.
void ForgetCachedFiles(const std::string& path);
void ForgetAllCachedFiles();

struct CacheFootprint {
    std::size_t pictures = 0;
    std::size_t pictureBytes = 0;
    std::size_t absentPictures = 0;  // names known not to be there
    std::size_t profiles = 0;
    std::size_t profileBytes = 0;
    std::size_t listings = 0;
    std::size_t listingBytes = 0;
};
CacheFootprint MeasureCaches();

// The decoded pictures kept at most, in bytes.
void SetPictureCacheBudget(std::size_t bytes);
std::size_t PictureCacheBudget();

// While on, every picture and ini file the file layer reads is noted (its
// absolute path), so a watcher knows which files the last paint used.
void SetUsedFileNoting(bool on);
bool UsedFileNotingOn();
void NoteUsedFile(const std::string& key);
std::vector<std::string> TakeUsedFiles();

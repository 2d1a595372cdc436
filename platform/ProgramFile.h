#pragma once

#include "FileIdentity.h"

#include <optional>
#include <string>

// A file named by a program path, as the file layer would open it.
struct ProgramFile {
    std::string resolved;  // the path to open on this system
    std::string key;       // absolute, for the caches
    FileIdentity identity;
};

// The path as written when that file is there, otherwise its letter-case
// variant; nothing for an absent file or a folder.
std::optional<ProgramFile> FindProgramFile(const std::string& programPath);

// A resolved path as a cache key: absolute, so an entry made in one working
// folder is never taken for a file of the same name in another.
std::string CacheKeyOf(const std::string& resolvedPath);

// A program path with '/' for every separator.
std::string WithForwardSlashes(const std::string& programPath);

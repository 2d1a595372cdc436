#pragma once

#include "FileIdentity.h"

#include <optional>
#include <string>

// A file named by a program path, as the file layer would open it.
struct ProgramFile {
    std::string resolved;  // the path to open on this system
    FileIdentity identity;
};

// The path as written when that file is there, otherwise its letter-case
// variant; nothing for an absent file or a folder.
std::optional<ProgramFile> FindProgramFile(const std::string& programPath);

// A resolved path made absolute, as the watcher names files.
std::string AbsolutePathOf(const std::string& resolvedPath);

// The folder part of a path with '/' separators, as written ("." for none).
std::string FolderAsWritten(const std::string& path);

// A program path with '/' for every separator.
std::string WithForwardSlashes(const std::string& programPath);

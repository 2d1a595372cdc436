#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What tells one version of a file from another without reading it. An edit
// in place changes the times (and usually the size); a replacement by rename
// changes the inode.
struct FileIdentity {
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    std::uint64_t inode = 0;
    std::uint64_t device = 0;
    bool isFolder = false;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file or folder at a path of this system (already
// resolved); nothing when it is absent. One counted stat.
std::optional<FileIdentity> IdentifyFile(const std::string& nativePath);

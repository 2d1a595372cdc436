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
// resolved); nothing when it is absent. One counted stat, or none when the
// path was identified before in the same round.
std::optional<FileIdentity> IdentifyFile(const std::string& nativePath);

// While one lives, a path is identified once: a paint uses the same files
// many times over (list rows, ini keys), and a file edited during the paint
// is seen at the next one. Rounds may nest; the outermost one counts. A round
// holds only for the thread that opened it.
class IdentityRound {
public:
    IdentityRound();
    ~IdentityRound();
    IdentityRound(const IdentityRound&) = delete;
    IdentityRound& operator=(const IdentityRound&) = delete;
};

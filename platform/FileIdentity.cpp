/*
 * Gets a file's identity from the system and remembers it per thread for as long as an identity
 * round is open. IdentityRound only counts nesting depth; IdentifyFile looks at that depth to
 * choose between a fresh stat and the remembered answer. Outside a round nothing is remembered.
 */
#include "FileIdentity.h"

#include "FileCalls.h"

#include <unordered_map>

#ifdef _WIN32
#include <QDateTime>
#include <QFileInfo>
#else
#include <sys/stat.h>
#endif

namespace {

// A round belongs to the thread that opened it: threads that decode ahead for a paint see none.
thread_local int t_nRoundDepth = 0;
std::unordered_map<std::string, std::optional<FileIdentity>>& RoundIdentities()
{
    thread_local std::unordered_map<std::string, std::optional<FileIdentity>> identities;
    return identities;
}

std::optional<FileIdentity> StatFile(const std::string& nativePath)
{
    // Counted before the empty-path test, so an empty path adds to the count too.
    CountFileStat();
    if (nativePath.empty())
        return std::nullopt;
#ifdef _WIN32
    const QFileInfo info(QString::fromUtf8(nativePath.data(), qsizetype(nativePath.size())));
    if (!info.exists())
        return std::nullopt;
    FileIdentity identity;
    identity.size = info.size();
    // Milliseconds turned into nanoseconds, so times here move in steps of 1,000,000. Inode and
    // device stay 0 in this branch, which leaves size, times and the folder flag to tell versions
    // apart.
    identity.mtimeNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    identity.ctimeNs = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
    identity.isFolder = info.isDir();
    return identity;
#else
    struct stat status {};
    if (stat(nativePath.c_str(), &status) != 0)
        return std::nullopt;
    FileIdentity identity;
    identity.size = std::int64_t(status.st_size);
    identity.mtimeNs = std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.ctimeNs = std::int64_t(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    identity.inode = std::uint64_t(status.st_ino);
    identity.device = std::uint64_t(status.st_dev);
    identity.isFolder = S_ISDIR(status.st_mode);
    return identity;
#endif
}

} // namespace

IdentityRound::IdentityRound() { ++t_nRoundDepth; }

IdentityRound::~IdentityRound()
{
    // An inner round ending takes the depth from 2 to 1 and keeps the answers; just the outermost
    // one drops them.
    if (--t_nRoundDepth == 0)
        RoundIdentities().clear();
}

std::optional<FileIdentity> IdentifyFile(const std::string& nativePath)
{
    if (t_nRoundDepth == 0)
        return StatFile(nativePath);
    auto& identities = RoundIdentities();
    if (const auto it = identities.find(nativePath); it != identities.end())
        return it->second;
    // An absent file is remembered as well, so one created during the round stays absent until it
    // ends. The key is the path as spelled: two spellings of one file are identified separately.
    return identities.emplace(nativePath, StatFile(nativePath)).first->second;
}

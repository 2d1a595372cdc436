#pragma once

#include "IdentityCache.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

// A folder's names by their letter-case-folded form, so that finding a name
// whatever its letter case costs one look-up however large the folder is.
class FolderListing {
public:
    void Add(const std::string& name);
    // The entry equal to `name` ignoring the case of ASCII letters (theme names are
    // ASCII; other letters must match exactly); of several, the first in name order.
    const std::string* CaseVariantOf(const std::string& name) const;
    std::size_t Bytes() const;

private:
    std::unordered_map<std::string, std::string> m_byFolded;
};

// The listing of a folder of this system ("" is the current folder), read
// again only when the folder has changed since; empty when it cannot be read.
std::shared_ptr<const FolderListing> ListFolder(const std::string& folder);

// The entry of `folder` equal to `name` ignoring letter case, as CaseVariantOf
// chooses it. With the caches off the folder is read through for this one name.
std::optional<std::string> CaseVariantIn(const std::string& folder, const std::string& name);

IdentityCache<std::shared_ptr<const FolderListing>>& ListingStore();

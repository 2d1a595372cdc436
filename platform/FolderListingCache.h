#pragma once

#include "IdentityCache.h"

#include <memory>
#include <string>
#include <vector>

using FolderNames = std::vector<std::string>;

// The names in a folder of this system ("" is the current folder), listed
// again only when the folder has changed since; empty when it cannot be read.
std::shared_ptr<const FolderNames> ListFolder(const std::string& folder);

IdentityCache<std::shared_ptr<const FolderNames>>& ListingStore();

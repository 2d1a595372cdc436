#pragma once

#include "IdentityCache.h"

#include <memory>
#include <string>

class IniText;

using ProfileReader = IniText (*)(const std::string& path);

// The parsed ini file a program path names, read by `read` only when the file
// is new or has changed since. A missing file reads as empty.
std::shared_ptr<const IniText> ReadCachedProfile(const std::string& programPath, ProfileReader read);

IdentityCache<std::shared_ptr<const IniText>>& ProfileStore();

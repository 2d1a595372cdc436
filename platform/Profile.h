#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The three profile (ini) operations. Section and key names match regardless of
// letter case; values are trimmed and lose enclosing matching quotes; the first
// of duplicate sections or keys wins. A missing file reads as empty.

int GetPrivateProfileIntA(const std::string& section, const std::string& key, int nDefault,
                          const std::string& path);

// The whole value, or the default when the key is missing.
std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& strDefault, const std::string& path);

// Rewrites the file atomically, keeping every other line byte for byte. Returns
// false, leaving the old file, when it cannot be written (a missing folder included).
bool WritePrivateProfileStringA(const std::string& section, const std::string& key,
                                const std::string& value, const std::string& path);

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Sets every entry, in order, in one atomic rewrite: whenever the program is
// stopped, the file is either the old or the new whole file, never a mix.
bool WritePrivateProfileEntries(const std::vector<ProfileEntry>& entries, const std::string& path);

// How many reads (integer or string) have been made so far; the benchmarks report it per paint.
std::uint64_t ProfileReadCount();

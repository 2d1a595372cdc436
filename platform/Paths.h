#pragma once

#include <string>

// Program paths use '\' (as stored in cfg.ini and themes); the file layer
// accepts '\' and '/' alike.

// The path to open on this system: separators normalised and, where a name is
// absent, a sibling whose name differs only in letter case.
std::string ResolvePath(const std::string& programPath);

// As ResolvePath, with every name as spelled on disk also where this system's file calls
// would find it in another letter case (Windows): what the handset's file system would see.
std::string SpellingOnDisk(const std::string& programPath);

// Whether this system's file calls find a name in any letter case.
#ifdef _WIN32
constexpr bool kFileNamesIgnoreCase = true;
#else
constexpr bool kFileNamesIgnoreCase = false;
#endif

bool IsRegularFile(const std::string& programPath);

// The separator a folder chosen by the user ends in.
char NativeSeparator();

// Replaces every occurrence of `from` in `text` by `to`, left to right.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to);

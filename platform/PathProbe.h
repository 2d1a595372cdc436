#pragma once

#include <string>
#include <vector>

// What the file layer makes of a path, for tools that report on a theme.

// True when the file exists only under a name that differs in letter case, so that
// opening it relies on the letter-case fallback of ResolvePath.
bool FoundByLetterCase(const std::string& programPath);

// The names of the regular files in a folder, sorted; empty when there is no such folder.
std::vector<std::string> FileNamesIn(const std::string& programFolder);

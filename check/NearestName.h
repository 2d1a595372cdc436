#pragma once

#include <string>
#include <vector>

// The known name closest to `name` ignoring letter case, when it is close enough to be a
// likely typo (a few letters apart); empty otherwise.
std::string NearestName(const std::string& name, const std::vector<std::string>& known);

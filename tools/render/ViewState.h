#pragma once

#include <string>

class CLumvexView;

// The view's state as one JSON object keyed by member name, plus "status".
std::string ViewStateJson(const CLumvexView& view, const std::string& strStatus);

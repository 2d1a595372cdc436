#pragma once

#include "ThemeCheck.h"

#include <vector>

// The program's fixed texts in the boxes the theme's layout gives them, measured in the theme's
// fonts: those wider than their box, which the handset cuts off at both sides.
std::vector<TextOverflow> FindTextOverflows(const CLumvexView& view);

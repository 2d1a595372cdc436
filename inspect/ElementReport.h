#pragma once

#include "PaintedElement.h"

#include <string>
#include <vector>

// One line, tab-separated: "picture ID FILE L,T,R,B", "text TEXT SECTION L,T,R,B" or
// "fill #RRGGBB - L,T,R,B"; "-" stands for no file and no section.
std::string ElementLine(const PaintedElement& element);

// Every element in drawing order as one JSON array.
std::string ElementsJson(const std::vector<PaintedElement>& elements);

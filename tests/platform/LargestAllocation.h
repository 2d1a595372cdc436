#pragma once

#include <cstddef>

// The largest single malloc, calloc or realloc request since the last reset.
void ResetLargestAllocation();
std::size_t LargestAllocation();

#pragma once

#include <cstddef>

// The largest single malloc, calloc or realloc request since the last reset.
void ResetLargestAllocation();
std::size_t LargestAllocation();

// The most bytes held at once since the last reset, beyond what was held then.
void ResetAllocationPeak();
std::size_t AllocationPeak();

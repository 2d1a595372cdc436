#pragma once

#include <cstddef>

// The largest single malloc, calloc or realloc request since the last reset.
void ResetLargestAllocation();
std::size_t LargestAllocation();

// The most bytes held at once since the last reset, beyond what was held then
// (counted through glibc's allocator, so not on Windows).
void ResetAllocationPeak();
std::size_t AllocationPeak();

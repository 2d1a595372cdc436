#include "LargestAllocation.h"

#include <atomic>
#include <cstddef>

// Every malloc of the process (libpng's and libjpeg's included) comes through
// here, so a test can see the largest single request a decoder made.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

namespace {
std::atomic<std::size_t> g_largest{0};

void Note(std::size_t size)
{
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}
} // namespace

void* malloc(std::size_t size)
{
    Note(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    Note(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, std::size_t size)
{
    Note(size);
    return __libc_realloc(pointer, size);
}
}

void ResetLargestAllocation() { g_largest.store(0); }

std::size_t LargestAllocation() { return g_largest.load(); }

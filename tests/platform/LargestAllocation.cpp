#include "LargestAllocation.h"

#include <atomic>
#include <cstddef>

#include <malloc.h>

// Every malloc of the process (libpng's and libjpeg's included) comes through
// here, so a test can see the largest single request a decoder made and the
// most a load held at once.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);

namespace {
std::atomic<std::size_t> g_largest{0};
// Signed: memory taken before the counting began may be given back during it.
std::atomic<long long> g_held{0};
std::atomic<long long> g_peak{0};
std::atomic<long long> g_heldAtReset{0};

void Hold(void* pointer)
{
    if (!pointer)
        return;
    const auto bytes = static_cast<long long>(malloc_usable_size(pointer));
    const long long held = g_held.fetch_add(bytes) + bytes;
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (held > peak && !g_peak.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void Release(void* pointer)
{
    if (pointer)
        g_held.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)));
}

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
    void* pointer = __libc_malloc(size);
    Hold(pointer);
    return pointer;
}

void* calloc(std::size_t count, std::size_t size)
{
    Note(count * size);
    void* pointer = __libc_calloc(count, size);
    Hold(pointer);
    return pointer;
}

void* realloc(void* pointer, std::size_t size)
{
    Note(size);
    Release(pointer);
    void* moved = __libc_realloc(pointer, size);
    // A failed realloc leaves the old block in place.
    Hold(moved ? moved : (size ? pointer : nullptr));
    return moved;
}

void free(void* pointer)
{
    Release(pointer);
    __libc_free(pointer);
}
}

void ResetLargestAllocation() { g_largest.store(0); }

std::size_t LargestAllocation() { return g_largest.load(); }

void ResetAllocationPeak()
{
    g_heldAtReset.store(g_held.load());
    g_peak.store(g_held.load());
}

std::size_t AllocationPeak()
{
    const long long above = g_peak.load() - g_heldAtReset.load();
    return above > 0 ? std::size_t(above) : 0;
}

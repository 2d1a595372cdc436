#include "FileCalls.h"

#include <atomic>

namespace {

// The contact sheet decodes its pictures on several threads at once.
std::atomic<std::uint64_t> g_nOpens{0};
std::atomic<std::uint64_t> g_nStats{0};

} // namespace

FileCallCount CountedFileCalls() { return FileCallCount{g_nOpens.load(), g_nStats.load()}; }

void ResetFileCallCount()
{
    g_nOpens = 0;
    g_nStats = 0;
}

void CountFileOpen() { g_nOpens.fetch_add(1, std::memory_order_relaxed); }

void CountFileStat() { g_nStats.fetch_add(1, std::memory_order_relaxed); }

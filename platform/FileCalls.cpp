#include "FileCalls.h"

namespace {

// One thread draws and reads files, so plain counters serve.
FileCallCount g_calls;

} // namespace

FileCallCount CountedFileCalls() { return g_calls; }

void ResetFileCallCount() { g_calls = FileCallCount{}; }

void CountFileOpen() { ++g_calls.opens; }

void CountFileStat() { ++g_calls.stats; }

#pragma once

#include <cstdint>

// How many times the file layer opened a file or folder and asked for a
// file's status, so a benchmark can say what a paint costs the disk.
struct FileCallCount {
    std::uint64_t opens = 0;
    std::uint64_t stats = 0;
};

FileCallCount CountedFileCalls();
void ResetFileCallCount();

void CountFileOpen();
void CountFileStat();

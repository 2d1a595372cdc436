#include "LargestAllocation.h"

#include <atomic>
#include <cstddef>

namespace {

std::atomic<std::size_t> g_largest{0};

void Note(std::size_t size)
{
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

} // namespace

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

// Qt's libraries call the C runtime's allocator through their import tables: every module's
// entries for malloc, calloc and realloc are pointed here, so the decoders inside Qt6Gui.dll
// and the picture plugins are seen too.
namespace {

using Malloc = void* (*)(std::size_t);
using Calloc = void* (*)(std::size_t, std::size_t);
using Realloc = void* (*)(void*, std::size_t);
Malloc g_malloc = nullptr;
Calloc g_calloc = nullptr;
Realloc g_realloc = nullptr;

void* CountedMalloc(std::size_t size)
{
    Note(size);
    return g_malloc(size);
}

void* CountedCalloc(std::size_t count, std::size_t size)
{
    Note(count * size);
    return g_calloc(count, size);
}

void* CountedRealloc(void* pointer, std::size_t size)
{
    Note(size);
    return g_realloc(pointer, size);
}

// The counting function for an imported name, remembering the runtime's own on first sight.
ULONG_PTR Replacement(const char* name, ULONG_PTR current)
{
    if (std::strcmp(name, "malloc") == 0) {
        if (!g_malloc)
            g_malloc = reinterpret_cast<Malloc>(current);
        return reinterpret_cast<ULONG_PTR>(&CountedMalloc);
    }
    if (std::strcmp(name, "calloc") == 0) {
        if (!g_calloc)
            g_calloc = reinterpret_cast<Calloc>(current);
        return reinterpret_cast<ULONG_PTR>(&CountedCalloc);
    }
    if (std::strcmp(name, "realloc") == 0) {
        if (!g_realloc)
            g_realloc = reinterpret_cast<Realloc>(current);
        return reinterpret_cast<ULONG_PTR>(&CountedRealloc);
    }
    return 0;
}

void RedirectImports(HMODULE module)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE)
        return;
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); library->Name;
         ++library) {
        if (library->OriginalFirstThunk == 0)
            continue;
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            const ULONG_PTR counted = Replacement(reinterpret_cast<const char*>(byName->Name), slots->u1.Function);
            if (counted == 0 || slots->u1.Function == counted)
                continue;
            DWORD protection = 0;
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &protection))
                continue;
            slots->u1.Function = counted;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, protection, &protection);
        }
    }
}

// Modules load late (picture plugins), so every reset looks at all of them again.
void RedirectEveryModule()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry))
        RedirectImports(entry.hModule);
    CloseHandle(snapshot);
}

} // namespace

void ResetLargestAllocation()
{
    RedirectEveryModule();
    g_largest.store(0);
}
#else
#include <malloc.h>

// Every malloc of the process (libpng's and libjpeg's included) comes through
// here, so a test can see the largest single request a decoder made and the
// most a load held at once.
namespace {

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

} // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);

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
#endif

std::size_t LargestAllocation() { return g_largest.load(); }

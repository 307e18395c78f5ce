#include "usage.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <span>

namespace {

// Wine accepts the low word of a GDI or USER handle in place of the whole, and its kernel handles are
// the lowest free multiples of four.
constexpr UINT_PTR kHandleLimit = 0x10000;

template <typename Handle, typename Test>
std::size_t CountHandles(UINT_PTR step, Test isInUse)
{
    std::size_t count = 0;
    for (UINT_PTR value = step; value < kHandleLimit; value += step)
        count += isInUse(reinterpret_cast<Handle>(value)) ? 1 : 0;
    return count;
}

std::size_t HeapBytesInUse()
{
    HANDLE heaps[64];
    const DWORD count = std::min<DWORD>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps));
    std::size_t bytes = 0;
    for (const HANDLE heap : std::span(heaps, count)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

bool IsOpenHandle(HANDLE handle)
{
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags);
}

bool IsOwnWindow(HWND window)
{
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

} // namespace

Usage OwnUsage()
{
    return {.heapBytes = HeapBytesInUse(),
            .kernelHandles = CountHandles<HANDLE>(4, IsOpenHandle),
            .gdiObjects = CountHandles<HGDIOBJ>(1, GetObjectType),
            // USER handles are even.
            .windowsAndMenus = CountHandles<HWND>(2, IsOwnWindow) + CountHandles<HMENU>(2, IsMenu)};
}

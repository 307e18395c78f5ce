#pragma once

#include <cstddef>

// What a process holds. Wine answers 0 where Windows would tell the number of handles and of GDI and
// USER objects, so they are counted one by one, and that can be done only from inside.
struct Usage
{
    std::size_t heapBytes;
    std::size_t kernelHandles;
    // An icon shows here too, by its bitmaps.
    std::size_t gdiObjects;
    std::size_t windowsAndMenus;
};

Usage OwnUsage();

// The probe answers this request with the OwnUsage of the process that it was put into.
inline constexpr wchar_t kUsageRequest[] = L"Oakmere Bench Usage";
inline constexpr char kUsageProbeHook[] = "UsageProbeHook";

#pragma once

#include <windows.h>

// Under Wine a menu can be read only by its own process. The probe is a library that gets into that
// process as a message hook. When the menu's window is sent the request, the probe fills in the
// MenuReport that lParam points to.
inline constexpr wchar_t kMenuReportRequest[] = L"Oakmere Driver Menu Report";
inline constexpr char kMenuProbeHook[] = "MenuProbeHook";

struct MenuReport
{
    static constexpr int kMostItems = 64;
    static constexpr int kLongestText = 127;

    struct Item
    {
        wchar_t text[kLongestText + 1];
        UINT id;
        bool isSeparator;
        RECT screenRect;
    };

    int count;
    Item items[kMostItems];
};

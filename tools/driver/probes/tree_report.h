#pragma once

#include <windows.h>

#include <commctrl.h>

// A tree that is read from outside, message by message, can be rebuilt half-way, and the control does not
// survive being asked about an item that it has freed. So the probe reads all of it at once, inside the
// tree's process, into the TreeReport that the request's lParam points to. A wParam of n first brings the
// n-th node from the top into view.
inline constexpr wchar_t kTreeReportRequest[] = L"Oakmere Driver Tree Report";
inline constexpr char kTreeProbeHook[] = "TreeProbeHook";

struct TreeReport
{
    static constexpr int kMostNodes = 256;
    static constexpr int kLongestLabel = 127;

    struct Node
    {
        TVITEMW item;
        int depth;
        wchar_t label[kLongestLabel + 1];
    };

    // May exceed kMostNodes.
    int count;
    Node nodes[kMostNodes];
    // The label of the node that was brought into view, in the tree's coordinates.
    RECT revealed;
};

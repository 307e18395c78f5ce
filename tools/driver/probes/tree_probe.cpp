/*
 * Runs inside the tree's process and describes the whole tree while one sent message is being
 * handled, on the thread that owns the control. Nodes are stored parent first, then children, then
 * later siblings, so an array index is a position from the top. On request one of these nodes is
 * then scrolled into view and its label measured.
 */
#include "tree_report.h"

#include <cstring>
#include <iterator>

namespace {

// The first item, its later siblings and everything below them.
void DescribeLevel(HWND tree, HTREEITEM first, int depth, TreeReport& report)
{
    for (HTREEITEM item = first; item; item = TreeView_GetNextSibling(tree, item)) {
        // The count starts at 0 because fresh memory from VirtualAllocEx is zeroed. The 256th node
        // still fits; the next raises the count to 257 and is not stored. Outer levels may raise
        // it further, so a count above kMostNodes says only that the tree is too large.
        if (report.count++ >= TreeReport::kMostNodes)
            return;
        TreeReport::Node& node = report.nodes[report.count - 1];
        node.depth = depth;
        node.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_STATE | TVIF_CHILDREN,
                     .hItem = item,
                     .stateMask = TVIS_EXPANDED | TVIS_SELECTED,
                     .pszText = node.label,
                     .cchTextMax = std::ssize(node.label)};
        TreeView_GetItem(tree, &node.item);
        // Children are found whether or not the branch is expanded.
        DescribeLevel(tree, TreeView_GetChild(tree, item), depth + 1, report);
    }
}

void Reveal(HWND tree, HTREEITEM item, RECT& label)
{
    // This must come first, as an item in a collapsed branch has no rectangle. TRUE below asks for
    // the label's rectangle instead of the whole line's.
    TreeView_EnsureVisible(tree, item);
    // This message takes the item in the first bytes of the rectangle that it fills.
    std::memcpy(&label, &item, sizeof item);
    SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label));
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK TreeProbeHook(int code, WPARAM wParam, LPARAM lParam)
{
    static const UINT request = RegisterWindowMessageW(kTreeReportRequest);
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == request) {
        TreeReport& report = *reinterpret_cast<TreeReport*>(call->lParam);
        DescribeLevel(call->hwnd, TreeView_GetRoot(call->hwnd), 0, report);
        // wParam counts from 1 because 0 asks for no node: 3 means nodes[2]. The flags in the
        // report show the tree as it was before the branches were opened.
        if (const int wanted = call->wParam; wanted > 0 && wanted <= report.count)
            Reveal(call->hwnd, report.nodes[wanted - 1].item.hItem, report.revealed);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

#pragma once

#include "ui/tree_item_data.h"

#include <windows.h>

// What the context menu of a node holds.

// In "Send to Folder", the top level and a separator come before the user's folders.
constexpr int kFirstFolderEntry = 2;

struct BranchState
{
    bool hasChildren = false;
    bool expanded = false;
};

UINT ContextMenuId(TreeNodeType type);
// Removes from the menu, as it was loaded, what the node's state or the host's edition rules out.
void PruneContextMenu(HMENU popup, const TreeItemData& node, BranchState branch);
// For a review's menu.
void FillSendToFolderMenu(HMENU popup, const CStringArray& folders);

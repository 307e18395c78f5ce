#pragma once

#include "framework/text.h"

#include <windows.h>

#include <commctrl.h>

#include <vector>

namespace driver {

struct TreeNode
{
    HTREEITEM handle = nullptr;
    // Counted from the top.
    int position = 0;
    int depth = 0;
    CString label;
    int image = 0;
    bool hasButton = false;
    bool expanded = false;
    bool selected = false;
};

// A tree control of any process. Nodes are named by their labels; of two alike, the upper one is meant.
class Tree
{
public:
    explicit Tree(HWND control) : m_control(control) {}

    HWND Handle() const { return m_control; }

    // From the top down, those in collapsed branches too.
    std::vector<TreeNode> Nodes() const;
    // The labels in that order, each with two blanks before it for every level of depth.
    CStringArray Outline() const;
    // Empty when nothing is selected.
    CString SelectedLabel() const;
    // Waits for the node to be there.
    TreeNode Node(const CString& label) const;
    // Where to click on the node. It is brought into view first, which opens the branches above it.
    POINT Reveal(const CString& label) const;

private:
    HWND m_control;
};

} // namespace driver

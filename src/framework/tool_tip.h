#pragma once

#include "framework/window.h"

// Tool tips for the parts of a window that are no windows themselves, such as the labels of a tree.
// The window is asked for the text with TTN_NEEDTEXT, which carries the tool's id.
class CToolTipCtrl
{
public:
    struct Tool
    {
        UINT_PTR id;
        RECT area;
    };

    // To be called for every mouse message of the window, with the tool under the mouse.
    void Follow(const MSG& mouse, const std::optional<Tool>& tool);
    // Drops the current tool, whose id is about to lose its meaning.
    void Forget();

private:
    void Send(UINT message, const Tool& tool) const;

    HWND m_window = nullptr;
    HWND m_tip = nullptr; // destroyed with the top-level window that owns it
    std::optional<Tool> m_tool;
};

#pragma once

#include "framework/text.h"

#include <windows.h>

#include <vector>

namespace driver {

struct MenuItem
{
    // As the user reads it, without the "&" of its access key; "-" for a separator.
    CString label;
    // 0 for a separator and for an item that opens a sub-menu.
    UINT id = 0;
    RECT screenRect{};
};

// A pop-up menu that is open in any process.
class PopupMenu
{
public:
    // Waits for the process to open one.
    static PopupMenu AwaitIn(DWORD process);

    const std::vector<MenuItem>& Items() const { return m_items; }
    CStringArray Labels() const;

    PopupMenu OpenSubMenu(const CString& label) const;
    // These two return once the menu has closed.
    void Choose(const CString& label) const;
    void Dismiss() const;

private:
    explicit PopupMenu(HWND window);

    void ClickItem(const CString& label) const;
    void AwaitClosed() const;

    HWND m_window;
    std::vector<MenuItem> m_items;
};

} // namespace driver

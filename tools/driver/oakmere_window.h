#pragma once

#include "driver/list.h"
#include "driver/popup_menu.h"
#include "driver/tree.h"

namespace driver {

inline constexpr wchar_t kMainWindowClass[] = L"Quenor Oakmere";

// The main window of a running Oakmere.exe, and what a user does with it. Whatever needs a part of the
// window waits for that part to be shown.
class OakmereWindow
{
public:
    // Waits until the program has filled its tree.
    explicit OakmereWindow(DWORD process);

    DWORD Process() const { return m_process; }
    HWND Handle() const { return m_window; }
    const Tree& NavigationTree() const { return m_tree; }

    HWND Control(int id) const;
    // The list of the Sent or the Joined page.
    List ReviewList() const;
    // What the detail page shows, in the form that browser_engine/engine_window.h describes. It does not
    // wait, and is empty while no page is shown.
    CString PageText() const;
    // The modal dialog or message box.
    HWND Dialog() const;
    // They are disabled while the host has a command in hand.
    bool ArePanesEnabled() const;

    // Clicks on a node and returns when it is selected.
    void Select(const CString& label) const;
    PopupMenu OpenMenu(const CString& label) const;
    void PressPageButton(const CString& text) const;
    // Clicks on IDOK, IDCANCEL or the like and returns when the dialog has gone.
    void AnswerDialog(int button) const;
    // Fills in the dialog that asks for a new folder's name, and returns when it has gone.
    void EnterFolderName(const CString& name) const;
    // Has one of the main window's timers go off now.
    void FireTimer(UINT_PTR id) const;
    // Asks the program to end, as the window's close box does.
    void Close() const;

private:
    // A click that comes too early is lost, as a user's would be.
    void AwaitReadyForInput() const;

    DWORD m_process;
    HWND m_window;
    Tree m_tree;
};

} // namespace driver

#pragma once

#include "framework/text.h"

#include <windows.h>

// Windows of any process. The Find functions see only what is visible, and answer null for no match.
namespace driver {

inline constexpr wchar_t kDialogClass[] = L"#32770";

// A top-level window of the process; of any class when none is given.
HWND FindTopWindow(DWORD process, const wchar_t* className = nullptr);
// These look at every depth below the parent.
HWND FindChild(HWND parent, const wchar_t* className);
HWND FindControl(HWND parent, int id);

// Sends a message. Throws when the window is gone or its thread does not answer.
LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

CString TextOf(HWND window);
DWORD ProcessOf(HWND window);
// The window that gets the keys in this window's thread.
HWND FocusIn(HWND window);
// Likewise the one that holds the mouse, or null.
HWND CaptureIn(HWND window);

RECT ScreenRectOf(HWND window);
// From a window's client coordinates to the screen's, mirrored or not.
RECT ToScreen(HWND window, RECT area);
POINT CentreOf(const RECT& area);

} // namespace driver

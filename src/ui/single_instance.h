#pragma once

#include "framework/text.h"

#include <windows.h>

// How a second start reaches the program that is already running. Both editions' main windows have
// the same class, so each is also marked with the application's name, which is its edition's own.

// Registers the class that the main window's template names.
void RegisterMainWindowClass();
void MarkAsMainWindow(HWND window);
// Before the window is destroyed: Windows does not free the name of a property left on a window.
void UnmarkMainWindow(HWND window);

// False when the running program of this edition has no window.
bool ForwardToRunningInstance(const CStringArray& arguments);
// The arguments in a WM_COPYDATA, which any process may have sent.
CStringArray ReadForwardedArguments(const COPYDATASTRUCT& data);

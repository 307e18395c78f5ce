#pragma once

#include "framework/text.h"

#include <windows.h>

// Mouse and keyboard input that takes the same road as a user's. Points are in screen coordinates.
// Input is only queued, so wait for what it should bring about.
namespace driver {

void MoveMouse(POINT point);
// Two clicks in a row never make a double click.
void Click(POINT point);
void Click(HWND window);
void RightClick(POINT point);
void Drag(POINT from, POINT to);

// Keys go to the foreground window, which a click chooses.
void PressKey(WORD virtualKey);
void TypeText(const CString& text);

} // namespace driver

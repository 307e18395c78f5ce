#pragma once

#include "framework/text.h"

#include <windows.h>

// Mouse and keyboard input that takes the same road as a user's. Points are in screen coordinates.
// Input is only queued, so wait for what it should bring about.
namespace driver {

void MoveMouse(POINT point);
// Puts the pointer in the screen's corner, where no window of the program opens. Under Wine a window
// that opens under a resting pointer hears of it only when its thread next reads the display's events,
// which may come after a later move: the window would then take the pointer to be where it rested, and
// a hover would go unseen.
void ParkPointer();
// Two clicks in a row never make a double click.
void Click(POINT point);
void Click(HWND window);
void RightClick(POINT point);
void Drag(POINT from, POINT to);

// Keys go to the foreground window, which a click chooses.
void PressKey(WORD virtualKey);
void TypeText(const CString& text);

} // namespace driver

/*
 * Turns clicks, drags and keys into single events for SendInput, and throws if one is refused.
 * Button presses go through PressButton, which remembers the last one to keep clicks apart.
 */
#include "driver/input.h"

#include "driver/wait.h"
#include "driver/window.h"

#include <cstdlib>

namespace driver {

namespace {

void Send(INPUT input)
{
    if (!SendInput(1, &input, sizeof input))
        throw Error("Input was refused: error " + std::to_string(GetLastError()));
}

// Every event carries its place, so that it does not matter where a real mouse has put the cursor since.
void SendMouse(POINT point, DWORD flags)
{
    // The screen counts as this many units each way. Rounding up keeps the point in its pixel.
    constexpr LONG kScreenUnits = 65536;
    // On a screen 1920 wide, pixel 100 becomes 3414, which maps back to 100.02 and so to pixel
    // 100. Rounded down, 3413 would map to 99.99 and land in pixel 99.
    const auto toUnits = [](LONG pixel, int pixels) { return (pixel * kScreenUnits + pixels - 1) / pixels; };
    Send({.type = INPUT_MOUSE,
          .mi = {.dx = toUnits(point.x, GetSystemMetrics(SM_CXSCREEN)),
                 .dy = toUnits(point.y, GetSystemMetrics(SM_CYSCREEN)),
                 .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags}});
}

void PressButton(POINT point, DWORD button)
{
    static struct
    {
        POINT point;
        DWORD button;
        DWORD time;
    } last;

    // `last` starts as zeros and no button flag is zero, so the first press never waits. Later
    // ones wait only for the same button near the same place.
    if (button == last.button && std::abs(point.x - last.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK)
        && std::abs(point.y - last.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK))
        Await("the double-click time to pass",
              [] { return GetTickCount() - last.time > GetDoubleClickTime(); });

    MoveMouse(point);
    SendMouse(point, button);
    last = {point, button, GetTickCount()};
}

void SendKey(KEYBDINPUT key)
{
    Send({.type = INPUT_KEYBOARD, .ki = key});
    key.dwFlags |= KEYEVENTF_KEYUP;
    Send({.type = INPUT_KEYBOARD, .ki = key});
}

} // namespace

void MoveMouse(POINT point)
{
    SendMouse(point, 0);
}

void ParkPointer()
{
    MoveMouse({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

// A drag that goes nowhere, and so a left click.
void Click(POINT point)
{
    Drag(point, point);
}

void Click(HWND window)
{
    Click(CentreOf(ScreenRectOf(window)));
}

void RightClick(POINT point)
{
    PressButton(point, MOUSEEVENTF_RIGHTDOWN);
    SendMouse(point, MOUSEEVENTF_RIGHTUP);
}

void Drag(POINT from, POINT to)
{
    PressButton(from, MOUSEEVENTF_LEFTDOWN);
    SendMouse(to, MOUSEEVENTF_LEFTUP);
}

void PressKey(WORD virtualKey)
{
    SendKey({.wVk = virtualKey});
}

void TypeText(const CString& text)
{
    // A character outside the basic plane goes out as two units, one after the other.
    for (const wchar_t unit : text.View())
        SendKey({.wScan = unit, .dwFlags = KEYEVENTF_UNICODE});
}

} // namespace driver

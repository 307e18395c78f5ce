/*
 * Finds windows, sends them messages and measures them, whichever process they belong to. The
 * three searches share FindVisible and differ only in the test they hand it. Messages go through
 * Ask, which turns a dead or hanging window into an Error instead of blocking for good.
 */
#include "driver/window.h"

#include "driver/wait.h"

namespace driver {

namespace {

// Without a parent, the top-level windows are searched.
HWND FindVisible(HWND parent, const std::function<bool(HWND)>& matches)
{
    struct Search
    {
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;

        static BOOL CALLBACK Visit(HWND window, LPARAM context)
        {
            auto& search = *reinterpret_cast<Search*>(context);
            // The first match ends the enumeration. Top-level windows are visited from the top of
            // the Z order, so the uppermost match is found, which is how a newly opened sub-menu
            // is told from its parent.
            if (IsWindowVisible(window) && search.matches(window))
                search.found = window;
            return !search.found;
        }
    } search{matches};

    if (parent)
        EnumChildWindows(parent, Search::Visit, reinterpret_cast<LPARAM>(&search));
    else
        EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool HasClass(HWND window, const wchar_t* className)
{
    constexpr int kLongestClassName = 256;
    wchar_t name[kLongestClassName + 1] = {};
    GetClassNameW(window, name, std::size(name));
    return CString(name).EqualsNoCase(className);
}

} // namespace

HWND FindTopWindow(DWORD process, const wchar_t* className)
{
    return FindVisible(nullptr, [&](HWND window) {
        return ProcessOf(window) == process && (!className || HasClass(window, className));
    });
}

HWND FindChild(HWND parent, const wchar_t* className)
{
    // A null parent has to be caught here, because FindVisible would take it as a request to
    // search the top-level windows.
    return parent ? FindVisible(parent, [&](HWND window) { return HasClass(window, className); }) : nullptr;
}

HWND FindControl(HWND parent, int id)
{
    return parent ? FindVisible(parent, [&](HWND window) { return GetDlgCtrlID(window) == id; }) : nullptr;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR answer = 0;
    const auto patience = static_cast<UINT>(std::chrono::milliseconds(kTestDeadline).count());
    // The return value tells only whether an answer came; the answer itself is stored apart, so a
    // window may well answer 0. Pointers in lParam reach the other process unchanged, except for
    // system messages such as WM_GETTEXT, whose text Windows carries across.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, patience, &answer))
        throw Error("A window is gone or hangs: no answer to message " + std::to_string(message));
    return static_cast<LRESULT>(answer);
}

CString TextOf(HWND window)
{
    // GetWindowText would not ask a control of another process.
    std::wstring text(Ask(window, WM_GETTEXTLENGTH) + 1, L'\0');
    // The buffer has one unit more for the terminator, which the answer does not count. "Sent"
    // needs 5 units, the answer is 4, and the text is cut to that.
    text.resize(Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

static GUITHREADINFO ThreadStateOf(HWND window)
{
    // GetFocus and GetCapture would tell only of the calling thread. If the call fails, the
    // handles stay null.
    GUITHREADINFO info{.cbSize = sizeof info};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

HWND FocusIn(HWND window)
{
    return ThreadStateOf(window).hwndFocus;
}

HWND CaptureIn(HWND window)
{
    return ThreadStateOf(window).hwndCapture;
}

RECT ScreenRectOf(HWND window)
{
    RECT area{};
    if (!GetWindowRect(window, &area))
        throw Error("There is no such window");
    return area;
}

RECT ToScreen(HWND window, RECT area)
{
    // Given exactly two points, MapWindowPoints treats them as a rectangle and swaps left and
    // right for a mirrored window, so left stays the smaller.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

POINT CentreOf(const RECT& area)
{
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

} // namespace driver

/*
 * Finds a running main window by its class and a property named after the application, and hands
 * it the arguments of a second start in one WM_COPYDATA message. The class must be registered
 * before the window is created, and the window is found only while it is marked.
 */
#include "ui/single_instance.h"

#include "framework/application.h"
#include "ui/command_line.h"

namespace {

constexpr wchar_t kMainWindowClass[] = L"Quenor Oakmere";

HWND FindRunningMainWindow()
{
    HWND window = nullptr;
    // Each search goes on behind the last window found, so one of the same class without this
    // application's mark is passed over.
    do
        window = FindWindowExW(nullptr, window, kMainWindowClass, nullptr);
    while (window && !GetPropW(window, AppName()));
    return window;
}

} // namespace

void RegisterMainWindowClass()
{
    WNDCLASSW windowClass{};
    // Starting from the system's dialog class keeps its window procedure and extra bytes, which a
    // dialog template with its own class name needs.
    GetClassInfoW(nullptr, WC_DIALOG, &windowClass);
    windowClass.hInstance = AppInstance();
    windowClass.lpszClassName = kMainWindowClass;
    RegisterClassW(&windowClass);
}

void MarkAsMainWindow(HWND window)
{
    SetPropW(window, AppName(), window);
}

void UnmarkMainWindow(HWND window)
{
    RemovePropW(window, AppName());
}

bool ForwardToRunningInstance(const CStringArray& arguments)
{
    const HWND window = FindRunningMainWindow();
    if (!window)
        return false;

    const CString text = JoinForwardedArguments(arguments);
    // The size is in bytes and includes the closing null: three characters make (3 + 1) * 2 = 8.
    const COPYDATASTRUCT data{.cbData = (text.GetLength() + 1) * sizeof(wchar_t),
                              .lpData = const_cast<wchar_t*>(text.GetString())};
    // Sending waits until the receiver has handled the message, so the text stays alive long
    // enough.
    SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    return true;
}

CStringArray ReadForwardedArguments(const COPYDATASTRUCT& data)
{
    if (!data.lpData)
        return {};
    const std::wstring_view units(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
    // The text ends at the first null, or with the data when there is none, so no read goes past
    // the given size.
    return SplitForwardedArguments(units.substr(0, units.find(L'\0')));
}

/*
 * Polls a condition while keeping this thread's windows alive, and makes texts fit for error
 * messages.
 */
#include "driver/wait.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    constexpr DWORD kPollInterval = 10;
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The condition is tested before the clock, so it gets at least one try.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // Returns early when a message arrives, otherwise after 10 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

std::string driver::Quoted(const CString& text)
{
    constexpr wchar_t kLastAscii = 0x7F;
    std::string quoted = "\"";
    for (const wchar_t unit : text.View())
        quoted += unit <= kLastAscii ? static_cast<char>(unit) : '?';
    return quoted + '"';
}

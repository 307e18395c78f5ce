#include "net/prompt_owner.h"

#include "framework/application.h"

PromptOwner::PromptOwner(HWND wanted)
{
    if (wanted && GetWindowThreadProcessId(wanted, nullptr) == GetCurrentThreadId()) {
        m_wanted = wanted;
        return;
    }

    // A prompt is centred on its owner.
    RECT place{};
    if (!wanted || IsIconic(wanted) || !GetWindowRect(wanted, &place))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &place, 0);
    m_standIn.reset(CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, L"Static", nullptr, WS_POPUP,
                                    place.left, place.top, place.right - place.left, place.bottom - place.top,
                                    nullptr, nullptr, nullptr, nullptr));
}

bool IsQuitPending()
{
    MSG message;
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}

int ShowRequestMessage(HWND owner, const CString& text, UINT style)
{
    if (IsQuitPending())
        return IDCANCEL;
    const PromptOwner promptOwner(owner);
    if (promptOwner.Window() != owner)
        style |= MB_TOPMOST | MB_SETFOREGROUND;
    const int button = MessageBoxW(promptOwner.Window(), text, AppName(), style);
    return IsQuitPending() ? IDCANCEL : button;
}

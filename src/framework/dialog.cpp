#include "framework/dialog.h"

#include "framework/application.h"

#include <algorithm>

namespace {

// The object has seen each message by the time it gets here.
INT_PTR CALLBACK LeaveToSystem(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsChildWindow(HWND window)
{
    return GetWindowLongW(window, GWL_STYLE) & WS_CHILD;
}

// The system looks for the next control until it is back at the one that has the focus. It never gets
// back to one inside a disabled or hidden pane.
bool IsReachableByTab(HWND control, HWND dialog)
{
    for (; control && control != dialog; control = GetParent(control)) {
        if (!IsWindowEnabled(control) || !IsWindowVisible(control))
            return false;
    }
    return true;
}

bool PreTranslate(MSG& message)
{
    // The way ends at the top-level window: a dialog's owner has no say in the dialog's keys.
    for (HWND window = message.hwnd; window; window = IsChildWindow(window) ? GetParent(window) : nullptr) {
        CWnd* object = CWnd::FromHandle(window);
        if (object && object->PreTranslateMessage(message))
            return true;
    }
    return false;
}

} // namespace

int CDialog::DoModal()
{
    const HWND owner = AppMainWindow() ? GetLastActivePopup(AppMainWindow()) : nullptr;
    m_result.reset();
    if (!Create(owner))
        return -1;

    const HWND dialog = GetSafeHwnd();
    if (!IsWindowVisible(dialog)) {
        CenterWindow();
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    const bool ownerWasEnabled = owner && !EnableWindow(owner, FALSE);

    RunModalLoop();

    // Enabled first, so that the activation goes back to the owner and not to another program.
    if (ownerWasEnabled)
        EnableWindow(owner, TRUE);
    if (owner && GetActiveWindow() == dialog)
        SetActiveWindow(owner);
    DestroyWindow();
    return m_result.value_or(IDCANCEL);
}

bool CDialog::Create(HWND parent)
{
    const CreationScope scope(*this);
    return CreateDialogParamW(AppInstance(), MAKEINTRESOURCEW(m_templateId), parent, LeaveToSystem, 0);
}

void CDialog::RunModalLoop()
{
    while (!m_result && GetSafeHwnd()) {
        MSG message{};
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            // Every loop further out has to see it too.
            PostQuitMessage(message.wParam);
            return;
        }
        if (!PreTranslate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool CDialog::PreTranslateMessage(MSG& message)
{
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    const HWND dialog = GetSafeHwnd();
    return isKey && !IsChildWindow(dialog) && IsReachableByTab(message.hwnd, dialog)
           && IsDialogMessageW(dialog, &message);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Giving the focus to a child would activate its top-level window, which may not be shown yet.
        return OnInitDialog() && !IsChildWindow(GetSafeHwnd());
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && OnCommand(LOWORD(wParam)))
            return 0;
        break;
    case WM_CLOSE:
        OnCancel();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

bool CDialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
    return id == IDOK || id == IDCANCEL;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    // The call may come from a sent message, which does not wake the loop.
    PostMessageW(GetSafeHwnd(), WM_NULL, 0, 0);
}

void CDialog::CenterWindow()
{
    const HWND dialog = GetSafeHwnd();
    const HWND owner = GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcWork;

    RECT area = screen;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &area);
    RECT own{};
    GetWindowRect(dialog, &own);

    const LONG left = std::min(area.left + (Width(area) - Width(own)) / 2, screen.right - Width(own));
    const LONG top = std::min(area.top + (Height(area) - Height(own)) / 2, screen.bottom - Height(own));
    SetWindowPos(dialog, nullptr, std::max(left, screen.left), std::max(top, screen.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND view = GetSafeHwnd();
    switch (message) {
    case WM_MOUSEACTIVATE:
        if (!IsChild(view, GetFocus()))
            SetFocus(view);
        break;
    case WM_SETFOCUS:
        if (const HWND first = GetNextDlgTabItem(view, nullptr, FALSE);
            IsChild(view, first) && IsWindowVisible(first))
            SetFocus(first);
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

#include "framework/window.h"

#include "framework/application.h"
#include "framework/immortal.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace {

// Looked into for every message. A window property would cost a call into the system each time.
struct BoundWindows
{
    std::mutex lock;
    std::unordered_map<HWND, CWnd*> objects;
};

BoundWindows& Bound()
{
    // Static objects with windows may outlive any other static.
    return Immortal<BoundWindows>();
}

thread_local CWnd* t_beingCreated = nullptr;

const wchar_t* PlainWindowClass()
{
    static const WNDCLASSW plain{.style = CS_HREDRAW | CS_VREDRAW,
                                 .lpfnWndProc = DefWindowProcW,
                                 .hInstance = AppInstance(),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                 .lpszClassName = L"OakmerePlainWindow"};
    [[maybe_unused]] static const ATOM registered = RegisterClassW(&plain);
    return plain.lpszClassName;
}

} // namespace

CWnd::CreationScope::CreationScope(CWnd& object)
    : m_hook(SetWindowsHookExW(WH_CBT, OnHook, nullptr, GetCurrentThreadId()))
{
    t_beingCreated = &object;
}

CWnd::CreationScope::~CreationScope()
{
    t_beingCreated = nullptr;
    UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK CWnd::CreationScope::OnHook(int code, WPARAM wParam, LPARAM lParam)
{
    const HWND window = reinterpret_cast<HWND>(wParam);
    // Windows may slip the thread's input method window in before the one that was asked for.
    if (code == HCBT_CREATEWND && t_beingCreated && !(GetClassLongW(window, GCL_STYLE) & CS_IME)) {
        CWnd* object = std::exchange(t_beingCreated, nullptr);
        object->Bind(window);
        object->m_created = true;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

CWnd::~CWnd()
{
    if (m_created)
        DestroyWindow();
    Unbind();
}

CWnd* CWnd::FromHandle(HWND window)
{
    const std::scoped_lock lock(Bound().lock);
    const auto found = Bound().objects.find(window);
    return found == Bound().objects.end() ? nullptr : found->second;
}

bool CWnd::CreateChild(const wchar_t* className, DWORD style, const RECT& place, HWND parent, UINT id)
{
    const CreationScope scope(*this);
    return CreateWindowExW(0, className ? className : PlainWindowClass(), L"", style | WS_CHILD, place.left,
                           place.top, Width(place), Height(place), parent, reinterpret_cast<HMENU>(id),
                           AppInstance(), nullptr);
}

bool CWnd::SubclassDlgItem(int id, HWND dialog)
{
    const HWND control = GetDlgItem(dialog, id);
    if (control)
        Bind(control);
    return control;
}

void CWnd::DestroyWindow()
{
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
}

RECT CWnd::ClientRect() const
{
    RECT client{};
    GetClientRect(m_hWnd, &client);
    return client;
}

void CWnd::Move(const RECT& place)
{
    if (m_hWnd)
        MoveWindow(m_hWnd, place.left, place.top, Width(place), Height(place), TRUE);
}

void CWnd::Show(bool visible)
{
    ShowWindow(m_hWnd, visible ? SW_SHOW : SW_HIDE);
}

void CWnd::AddExStyle(DWORD style)
{
    SetWindowLongW(m_hWnd, GWL_EXSTYLE, GetWindowLongW(m_hWnd, GWL_EXSTYLE) | style);
}

bool CWnd::PreTranslateMessage(MSG&)
{
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        NMHDR& notification = *reinterpret_cast<NMHDR*>(lParam);
        CWnd* sender = FromHandle(notification.hwndFrom);
        std::optional<LRESULT> answer = sender ? sender->OnReflectedNotify(notification) : std::nullopt;
        if (answer || (answer = OnNotify(notification)))
            return *answer;
    }
    return CallWindowProcW(m_classProc, m_hWnd, message, wParam, lParam);
}

std::optional<LRESULT> CWnd::OnReflectedNotify(NMHDR&)
{
    return std::nullopt;
}

std::optional<LRESULT> CWnd::OnNotify(NMHDR&)
{
    return std::nullopt;
}

LRESULT CALLBACK CWnd::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* object = FromHandle(window);
    if (!object)
        return DefWindowProcW(window, message, wParam, lParam);

    LRESULT result = 0;
    try {
        result = object->WindowProc(message, wParam, lParam);
    } catch (...) {
        // An exception cannot unwind through the system's frames, so it ends with the message.
        if (message == WM_CREATE)
            result = -1;
        else if (message == WM_PAINT)
            ValidateRect(window, nullptr);
    }
    if (message == WM_NCDESTROY)
        object->Unbind();
    return result;
}

void CWnd::Bind(HWND window)
{
    const std::scoped_lock lock(Bound().lock);
    Bound().objects[window] = this;
    m_hWnd = window;
    m_classProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch)));
}

void CWnd::Unbind()
{
    if (!m_hWnd)
        return;
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_classProc));
    const std::scoped_lock lock(Bound().lock);
    Bound().objects.erase(m_hWnd);
    m_hWnd = nullptr;
    m_created = false;
}

CString WindowText(HWND window)
{
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), text.size()));
    return text;
}

RECT RectInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // Given both corners at once, the mapping keeps left and right in order in a mirrored parent.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

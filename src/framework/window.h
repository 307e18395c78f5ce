#pragma once

#include "framework/text.h"

#include <windows.h>

#include <optional>

// The object behind a window. While the two are bound, the window's messages go to WindowProc, and
// what that leaves alone goes on to the procedure of the window's class.
class CWnd
{
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // A window that the object created is destroyed with it; one that it subclassed lives on.
    virtual ~CWnd();

    // Null for a window that has no object.
    static CWnd* FromHandle(HWND window);
    // Null while there is no window.
    HWND GetSafeHwnd() const { return m_hWnd; }

    // WS_CHILD is implied. A null class gives a plain window with the arrow cursor and a white background.
    bool CreateChild(const wchar_t* className, DWORD style, const RECT& place, HWND parent, UINT id);
    // Binds the object to a control of a dialog template.
    bool SubclassDlgItem(int id, HWND dialog);
    void DestroyWindow();

    RECT ClientRect() const;
    void Move(const RECT& place);
    void Show(bool visible);
    void AddExStyle(DWORD style);

    // Sees the queued messages of the window and of all below it before they are dispatched, the
    // innermost window first. True ends the message's way.
    virtual bool PreTranslateMessage(MSG& message);

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A notification goes first to the control that sent it, then to the window that received it. The
    // first answer counts.
    virtual std::optional<LRESULT> OnReflectedNotify(NMHDR& notification);
    virtual std::optional<LRESULT> OnNotify(NMHDR& notification);

    // While one lives, the next window that this thread creates is bound to the object, early enough
    // for its very first message.
    class CreationScope
    {
    public:
        explicit CreationScope(CWnd& object);
        CreationScope(const CreationScope&) = delete;
        CreationScope& operator=(const CreationScope&) = delete;
        ~CreationScope();

    private:
        static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam);

        HHOOK m_hook;
    };

private:
    static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Bind(HWND window);
    void Unbind();

    HWND m_hWnd = nullptr;
    WNDPROC m_classProc = nullptr;
    bool m_created = false;
};

CString WindowText(HWND window);
// The window's rectangle in the client coordinates of its parent, mirrored or not.
RECT RectInParent(HWND window);

inline int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

inline int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

inline RECT RectAt(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// The point that a mouse message carries.
inline POINT MousePoint(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

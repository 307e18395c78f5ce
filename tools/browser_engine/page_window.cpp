/*
 * Shows a page in a child window, with real button windows on top of the painted text. A change
 * only marks the layout as stale and posts a message; UpdateLayout does the work when the message
 * arrives, or earlier if painting or a request for the text needs it. The button windows match the
 * buttons of the drawing by index, and this index also ties a click to its handler. Work can be
 * put off through a single slot for a deferred task. The end of the window resets this state, so
 * that Create can be called again.
 */
#include "browser_engine/page_window.h"

#include "browser_engine/engine_window.h"
#include "browser_engine/module.h"

#include <algorithm>

namespace {

constexpr UINT kUpdateLayoutMessage = WM_APP;
constexpr UINT kDeferredTaskMessage = WM_APP + 1;
constexpr UINT_PTR kDeferredTaskTimer = 1;
constexpr UINT kDeferredTaskPauseMs = 50;
// Clear of IDOK and the other ids to which a dialog gives a meaning.
constexpr int kFirstButtonId = 1000;
constexpr int kScrollLine = 20;
constexpr int kLinesPerWheelNotch = 3;

} // namespace

bool PageWindow::Create(HWND parent)
{
    const WNDCLASSW windowClass{.lpfnWndProc = WindowProc,
                                .hInstance = ThisModule(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = kEngineWindowClass};
    // Fails for the second window, as the class exists by then. The result is not needed, because
    // CreateWindowExW fails if there is no class.
    RegisterClassW(&windowClass);

    // Hosts expect the real control's sunken edge, and move it out of sight.
    constexpr DWORD kExtendedStyle = WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT;
    m_window = CreateWindowExW(kExtendedStyle, kEngineWindowClass, nullptr,
                               WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                               nullptr, ThisModule(), nullptr);
    if (!m_window)
        return false;
    // The page chooses its own direction, so a mirrored parent's layout is dropped.
    SetWindowLongW(m_window, GWL_EXSTYLE, kExtendedStyle);
    // Until now WindowProc has left the window's messages to the default handling, including those
    // sent during its creation.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

void PageWindow::Destroy()
{
    // Leads to WM_NCDESTROY, where m_window is cleared, so a second call does nothing.
    if (m_window)
        DestroyWindow(m_window);
}

void PageWindow::ShowPage(std::shared_ptr<Page> page)
{
    // The old page may still be inside a script. From here on it can no longer report to the
    // observer.
    if (m_page)
        m_page->Abandon();
    m_page = std::move(page);
    m_scroll = 0;
    InvalidateLayout();
}

void PageWindow::SetZoom(int percent)
{
    m_zoom = percent;
    InvalidateLayout();
}

void PageWindow::InvalidateLayout()
{
    // Several changes in a row post one message. Without a window the flag must stay clear, or it
    // would keep later changes from posting.
    if (m_window && !std::exchange(m_layoutIsStale, true))
        PostMessageW(m_window, kUpdateLayoutMessage, 0, 0);
}

void PageWindow::Defer(std::function<void()> task)
{
    // A waiting task is replaced, and no second message is posted because one message or timer is
    // already on its way. Two calls in a row thus run the second task, once. Without a window the
    // task is dropped.
    if (m_window && !std::exchange(m_deferredTask, std::move(task)))
        PostMessageW(m_window, kDeferredTaskMessage, 0, 0);
}

void PageWindow::DeferAWhile(std::function<void()> task)
{
    m_deferredTask = std::move(task);
    // The same id restarts a timer that is still running, so the pause counts from the last call.
    SetTimer(m_window, kDeferredTaskTimer, kDeferredTaskPauseMs, nullptr);
}

LRESULT CALLBACK PageWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* self = reinterpret_cast<PageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->OnMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// A task or a click runs scripts, after which this object may be gone.
LRESULT PageWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        // A timer repeats until it is killed. That has to happen before the task, which may end
        // this object.
        KillTimer(m_window, kDeferredTaskTimer);
        [[fallthrough]];
    case kDeferredTaskMessage:
        // Taken out of the member first, so that the task can defer another one, and can survive
        // the window's end while it runs.
        if (const auto task = std::exchange(m_deferredTask, nullptr))
            task();
        return 0;
    case WM_COMMAND:
        // The id 1002 means the button with index 2. An id below the first one turns into a huge
        // index, which the range check in OnButtonClicked rejects.
        if (HIWORD(wParam) == BN_CLICKED)
            OnButtonClicked(LOWORD(wParam) - kFirstButtonId);
        return 0;
    case kUpdateLayoutMessage:
        UpdateLayout();
        return 0;
    case WM_SIZE:
        InvalidateLayout();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DRAWITEM:
        if (const size_t index = wParam - kFirstButtonId; index < m_drawing.buttons.size())
            PaintButton(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam), m_drawing.buttons[index]);
        return TRUE;
    case WM_CTLCOLORBTN:
        // Erasing a button before it is painted would flicker.
        return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    case WM_GETTEXTLENGTH:
        UpdateLayout();
        return m_drawing.text.size();
    case WM_GETTEXT:
        return OnGetText(reinterpret_cast<wchar_t*>(lParam), wParam);
    case WM_LBUTTONDOWN:
        // The wheel's messages go to the window with the focus.
        SetFocus(m_window);
        return 0;
    case WM_VSCROLL:
        OnScroll(LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // One notch away from the user is a delta of 120 and moves the page by 3 * 20 = 60 pixels
        // towards its top.
        ScrollTo(m_scroll
                 - MulDiv(GET_WHEEL_DELTA_WPARAM(wParam), kLinesPerWheelNotch * kScrollLine, WHEEL_DELTA));
        return 0;
    case WM_NCDESTROY: {
        // Cleared first, so that ShowPage posts nothing to the dying window. The button windows,
        // being children, are already destroyed, and their handles need only be forgotten.
        const HWND window = std::exchange(m_window, nullptr);
        m_buttons.clear();
        m_deferredTask = nullptr;
        m_layoutIsStale = false;
        ShowPage(nullptr);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void PageWindow::OnPaint()
{
    // Has to precede BeginPaint: a new layout invalidates the whole window, which would then have
    // to be painted a second time.
    UpdateLayout();
    PAINTSTRUCT paint;
    BeginPaint(m_window, &paint);
    PaintDrawing(paint.hdc, paint.rcPaint, m_drawing, m_scroll);
    EndPaint(m_window, &paint);
}

void PageWindow::OnButtonClicked(size_t index)
{
    // A copy, since the handler may change the page.
    if (m_page && index < m_drawing.buttons.size())
        m_page->RunScript(std::wstring(m_drawing.buttons[index].onClick));
}

LRESULT PageWindow::OnGetText(wchar_t* buffer, size_t capacity)
{
    // The capacity includes the closing zero. With none there is no room even for that, and the
    // subtraction below would wrap around.
    if (capacity == 0)
        return 0;
    UpdateLayout();
    const size_t length = m_drawing.text.copy(buffer, capacity - 1);
    buffer[length] = L'\0';
    return length;
}

void PageWindow::OnScroll(int request)
{
    // Asked for here because the message itself carries only 16 bits of the position, too few for
    // a very long page.
    SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_TRACKPOS};
    GetScrollInfo(m_window, SB_VERT, &bar);
    // One line less than the window shows, so that a line stays in view from one screenful to the
    // next.
    const int screenful = ClientSize().cy - kScrollLine;
    // Targets may lie outside the page, since ScrollTo limits them. Requests that are not listed
    // are ignored.
    const std::map<int, int> targets{
        {SB_LINEUP, m_scroll - kScrollLine},
        {SB_LINEDOWN, m_scroll + kScrollLine},
        {SB_PAGEUP, m_scroll - screenful},
        {SB_PAGEDOWN, m_scroll + screenful},
        {SB_TOP, 0},
        {SB_BOTTOM, m_drawing.height},
        {SB_THUMBTRACK, bar.nTrackPos},
    };
    if (const auto target = targets.find(request); target != targets.end())
        ScrollTo(target->second);
}

void PageWindow::UpdateLayout()
{
    if (!m_layoutIsStale)
        return;

    const SIZE client = ClientSize();
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    // The width as it would be without a scroll bar. With a client width of 583 and a bar of 17,
    // the page is laid out for 600 first, and for 583 only if it is too high for the window.
    const int fullWidth = client.cx + (GetWindowLongW(m_window, GWL_STYLE) & WS_VSCROLL ? barWidth : 0);
    m_drawing = LayOutPage(fullWidth);
    if (m_drawing.height > client.cy)
        m_drawing = LayOutPage(fullWidth - barWidth);
    // Must come before ScrollTo, which pairs each button window with a button of the new drawing.
    MatchButtonWindows();
    // Keeps the reader's place after a change, or moves it up if the page has become shorter.
    ScrollTo(m_scroll);

    // Only now: the scroll bar's coming or going resizes the window, and that is allowed for already.
    m_layoutIsStale = false;
}

Drawing PageWindow::LayOutPage(int width)
{
    // Without a page the drawing is empty, which also removes the buttons and the scroll bar.
    return m_page ? LayOut(m_page->Content(), m_page->Styles(), m_typesetter, width, m_zoom) : Drawing{};
}

void PageWindow::ScrollTo(int position)
{
    const int visible = ClientSize().cy;
    // A page of 1000 pixels in a window of 400 scrolls from 0 to 600. One that fits stays at 0.
    m_scroll = std::clamp(position, 0, std::max(m_drawing.height - visible, 0));
    // The range includes its last value, hence the height less 1. With the page size given, the
    // bar itself stops at 999 - 400 + 1 = 600, the same limit as above.
    const SCROLLINFO bar{.cbSize = sizeof bar,
                         .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                         .nMax = std::max(m_drawing.height - 1, 0),
                         .nPage = static_cast<UINT>(visible),
                         .nPos = m_scroll};
    SetScrollInfo(m_window, SB_VERT, &bar, TRUE);

    for (size_t index = 0; index < m_buttons.size(); ++index) {
        const RECT& area = m_drawing.buttons[index].label.area;
        // Moves the windows without redrawing them; the call after the loop has the page and its
        // buttons painted together.
        SetWindowPos(m_buttons[index], nullptr, area.left, area.top - m_scroll, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    RedrawWindow(m_window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// The windows are kept from page to page, so that a refresh does not make them blink.
void PageWindow::MatchButtonWindows()
{
    // Windows are removed from the end, so the ids of the others still agree with their index.
    while (m_buttons.size() > m_drawing.buttons.size()) {
        DestroyWindow(m_buttons.back());
        m_buttons.pop_back();
    }
    while (m_buttons.size() < m_drawing.buttons.size()) {
        const auto id = reinterpret_cast<HMENU>(kFirstButtonId + m_buttons.size());
        m_buttons.push_back(CreateWindowExW(WS_EX_NOPARENTNOTIFY, L"Button", nullptr,
                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0,
                                            m_window, id, ThisModule(), nullptr));
    }
    // The buttons are painted from the drawing, but their window text is what other processes can
    // read.
    for (size_t index = 0; index < m_buttons.size(); ++index)
        SetWindowTextW(m_buttons[index], m_drawing.buttons[index].label.text.c_str());
}

SIZE PageWindow::ClientSize() const
{
    RECT client{};
    GetClientRect(m_window, &client);
    return {client.right, client.bottom};
}

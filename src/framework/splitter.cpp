#include "framework/splitter.h"

#include "framework/gdi.h"

#include <algorithm>

bool CSplitterWndEx::CreateStatic(HWND parent, UINT id)
{
    constexpr int kBarWidth = 5;
    m_barWidth = static_cast<int>(kBarWidth * ScreenScaleX());
    return CreateChild(nullptr, WS_VISIBLE | WS_CLIPCHILDREN, {}, parent, id);
}

void CSplitterWndEx::SetPanes(CWnd& first, CWnd& second, int firstWidth)
{
    m_panes = {&first, &second};
    m_firstWidth = firstWidth;
    for (CWnd* pane : m_panes)
        pane->Show(true);
}

void CSplitterWndEx::EnablePanes(bool enable)
{
    for (CWnd* pane : m_panes)
        EnableWindow(pane->GetSafeHwnd(), enable);
}

LRESULT CSplitterWndEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (m_panes[0])
            RecalcLayout();
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SETCURSOR: {
        // The mouse over a disabled pane counts as over the splitter.
        POINT mouse = MousePoint(GetMessagePos());
        ScreenToClient(GetSafeHwnd(), &mouse);
        if (const RECT bar = BarRect(); !PtInRect(&bar, mouse))
            break;
        SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    case WM_LBUTTONDOWN:
        if (const RECT bar = BarRect(); PtInRect(&bar, MousePoint(lParam))) {
            SetCapture(GetSafeHwnd());
            m_grip = MousePoint(lParam).x - bar.left;
        }
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        // Moves can be merged or lost, so the place of the release counts too.
        if (m_grip) {
            m_firstWidth = MousePoint(lParam).x - *m_grip;
            RecalcLayout();
            if (message == WM_LBUTTONUP)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        m_grip.reset();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CSplitterWndEx::RecalcLayout()
{
    m_firstWidth = std::clamp(m_firstWidth, 0, AvailableWidth());
    const RECT client = ClientRect();
    const RECT bar = BarRect();
    m_panes[0]->Move({0, 0, bar.left, client.bottom});
    m_panes[1]->Move({bar.right, 0, std::max(bar.right, client.right), client.bottom});
    // The second pane has taken its pixels along, and with them what the first had painted over it.
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

int CSplitterWndEx::AvailableWidth() const
{
    return std::max(Width(ClientRect()) - m_barWidth, 0);
}

RECT CSplitterWndEx::BarRect() const
{
    return RectAt(m_firstWidth, 0, m_barWidth, Height(ClientRect()));
}

void CSplitterWndEx::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    RECT bar = BarRect();
    FillRect(dc, &bar, GetSysColorBrush(COLOR_3DLIGHT));
    InflateRect(&bar, -1, 0);
    FillRect(dc, &bar, GetSysColorBrush(COLOR_3DFACE));
}

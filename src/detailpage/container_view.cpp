#include "detailpage/container_view.h"

#include "res/resource.h"

bool CContainerView::Create(HWND parent)
{
    RECT place{};
    GetClientRect(parent, &place);
    if (!CreateChild(nullptr, WS_VISIBLE | WS_CLIPCHILDREN, place, parent, 0))
        return false;
    // Lets the Tab key find the page.
    AddExStyle(WS_EX_CONTROLPARENT);

    // Without a control no page will ever come, so there is nothing to wait for.
    if (!m_pHtmlView->Create(place, GetSafeHwnd(), IDC_HTML_VIEW))
        return true;

    if (m_loading.Create(WS_VISIBLE, place, GetSafeHwnd(), IDC_LOADING_PICTURE))
        m_loading.PlayResource(IDR_LOADING_GIF);
    LayoutChildren();
    return true;
}

void CContainerView::Navigate(const CString& url)
{
    // A navigation that did not start will not end the animation either.
    if (HtmlView() && !m_pHtmlView->Navigate2(url))
        PostMessageW(GetSafeHwnd(), WM_USER_SHOW_BROWSER, TRUE, 0);
}

LRESULT CContainerView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        LayoutChildren();
        return 0;
    case WM_USER_SHOW_BROWSER:
        OnShowBrowser(wParam);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CContainerView::OnShowBrowser(bool showPage)
{
    if (std::exchange(m_bShowPage, showPage) != showPage)
        LayoutChildren();
}

void CContainerView::LayoutChildren()
{
    if (!HtmlView())
        return;
    CWnd* shown = &m_loading;
    CWnd* hidden = m_pHtmlView.get();
    if (m_bShowPage)
        std::swap(shown, hidden);

    hidden->Show(false);
    shown->Move(ClientRect());
    shown->Show(true);
}

#pragma once

#include "detailpage/html_view.h"
#include "framework/window.h"
#include "widgets/picture_ex.h"

#include <memory>

// Fills its parent, and shows either the HTML view or, while a page loads, an animation.
class CContainerView : public CWnd
{
public:
    // Where the system has no browser control the window is created all the same, and stays blank.
    bool Create(HWND parent);

    // Null when the control could not be created.
    CHTMLView* HtmlView() { return m_pHtmlView->GetSafeHwnd() ? m_pHtmlView.get() : nullptr; }
    void Navigate(const CString& url);

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnShowBrowser(bool showPage);
    void LayoutChildren();

    const std::unique_ptr<CHTMLView> m_pHtmlView = std::make_unique<CHTMLView>();
    CPictureEx m_loading;
    bool m_bShowPage = false;
};

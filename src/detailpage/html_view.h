#pragma once

#include "framework/gdi.h"
#include "framework/html_view.h"
#include "framework/variant.h"

#include <optional>

class IHtmlViewEventHandler;

// Posted to the view's parent. wParam is TRUE when the page can be shown and FALSE while one loads.
constexpr UINT WM_USER_SHOW_BROWSER = WM_USER + 36;

// The zoom, in per cent, that a page gets on a screen of this scale.
int PageZoomPercent(double scale);

// The program's browser: no border, no context menu, no dropped files, and zoomed to suit the screen.
class CHTMLView : public CHtmlView
{
public:
    ~CHTMLView() override;

    // The window under which CBrowserMgr keeps this view's handler. The view deletes that handler when
    // it goes.
    void SetHandlerKey(HWND key) { m_hHandlerKey = key; }

    bool HasScriptFunction(const CString& name) const;
    // What the page's function of that name returns. Nothing when there is none or the call fails.
    std::optional<CComVariant> CallJScript(const CString& name, const CStringArray& arguments = {}) const;

    // The page's window.external.
    ComPtr<IDispatch> OnGetExternal() const noexcept;

private:
    ComPtr<COleControlSite> CreateControlSite() override;
    RECT ControlRect() const override;

    bool BeforeNavigate2(const CString& url, bool topLevel) override;
    void OnNavigateComplete2() override;
    void OnNavigateError(bool topLevel) override;
    void DocumentComplete(const CString& url, bool topLevel) override;
    bool OnNewWindow3(const CString& url) override;

    IHtmlViewEventHandler* Handler() const;
    ComPtr<IDispatch> ScriptObject() const;
    void PostShowBrowser(bool showPage) const;

    const double m_dScale = ScreenScaleX();
    CString m_strURL;
    HWND m_hHandlerKey = nullptr;
};

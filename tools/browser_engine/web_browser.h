#pragma once

#include "browser_engine/browser_events.h"
#include "browser_engine/ole_control.h"

// The stand-in for the WebBrowser control. It loads files only, and only while it is active.
//
// Events come in the real control's order, and all after DownloadBegin come from the message loop:
//   Navigate: BeforeNavigate2, DownloadBegin, NavigateError for a missing file, NavigateComplete2,
//             the page's scripts, DownloadComplete, DocumentComplete
//   Refresh:  DownloadBegin, the page's scripts, DownloadComplete
// The old page can be called until the new one takes its place.
class WebBrowser final : public OleControl, private PageObserver
{
public:
    WebBrowser();

    // IWebBrowser2
    STDMETHODIMP Navigate(BSTR url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) noexcept override;
    STDMETHODIMP Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) noexcept override;
    STDMETHODIMP Refresh() noexcept override;
    STDMETHODIMP get_Document(IDispatch** document) noexcept override;
    STDMETHODIMP ExecWB(OLECMDID command, OLECMDEXECOPT, VARIANT* in, VARIANT* out) override;
    STDMETHODIMP get_RegisterAsDropTarget(VARIANT_BOOL* accepts) override;
    STDMETHODIMP put_RegisterAsDropTarget(VARIANT_BOOL accepts) override;

    // IConnectionPointContainer
    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override;
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }

private:
    enum class Load
    {
        Navigation,
        Refresh,
    };

    void OnPageChanged() override { m_window.InvalidateLayout(); }
    bool OnScriptError(const std::wstring& description) override;

    HRESULT NavigateTo(const std::wstring& url);
    void BeginLoad(const std::wstring& url, Load load);
    void FinishLoad(const std::wstring& url, Load load);
    ComPtr<IDispatch> External() const;

    const ComPtr<BrowserEvents> m_events;
    // Of the page that is shown.
    std::wstring m_url;
    VARIANT_BOOL m_isDropTarget = VARIANT_TRUE;
};

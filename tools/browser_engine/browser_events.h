#pragma once

#include "framework/com_object.h"

#include <ocidl.h>

#include <string>
#include <vector>

// The connection point of DWebBrowserEvents2. It has room for one listener.
class BrowserEvents : public ComObject<IConnectionPoint>
{
public:
    // `browser` is the object that the events name as their source.
    explicit BrowserEvents(IDispatch* browser) : m_browser(browser) {}

    // These two answer false when the listener cancels.
    bool BeforeNavigate(const std::wstring& url);
    bool NavigateError(const std::wstring& url, HRESULT status);

    void NavigateComplete(const std::wstring& url);
    void DocumentComplete(const std::wstring& url);
    void DownloadBegin();
    void DownloadComplete();

    STDMETHODIMP Advise(IUnknown* listener, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    void Fire(DISPID event, std::vector<VARIANT> arguments);
    void FireForUrl(DISPID event, const std::wstring& url, std::vector<VARIANT> furtherArguments);
    bool Ask(DISPID event, const std::wstring& url, std::vector<VARIANT> furtherArguments);

    IDispatch* const m_browser;
    ComPtr<IDispatch> m_listener;
};

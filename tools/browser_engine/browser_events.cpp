/*
 * Tells a single listener about the steps of a navigation, by calls through IDispatch. The public
 * methods build the arguments of their event; those that concern an address pass through
 * FireForUrl, which puts the source and the address in front, and those that can be cancelled go
 * through Ask first, which adds the cancel flag at the end. All of them end in Fire, which does
 * nothing while no listener is connected.
 */
#include "browser_engine/browser_events.h"

#include "browser_engine/automation.h"

#include <exdisp.h>
#include <exdispid.h>
#include <olectl.h>

#include <algorithm>

namespace {

constexpr DWORD kOnlyCookie = 1;

} // namespace

// The arguments only point to these locals, which live until the listener has returned. Their
// order is the one that the event lays down, after source and address and before the cancel flag.
bool BrowserEvents::BeforeNavigate(const std::wstring& url)
{
    CComVariant flags(0);
    CComVariant frame(L"");
    CComVariant postData;
    CComVariant headers(L"");
    return Ask(DISPID_BEFORENAVIGATE2, url,
               {ByReference(flags), ByReference(frame), ByReference(postData), ByReference(headers)});
}

bool BrowserEvents::NavigateError(const std::wstring& url, HRESULT status)
{
    CComVariant frame(L"");
    CComVariant code(status);
    return Ask(DISPID_NAVIGATEERROR, url, {ByReference(frame), ByReference(code)});
}

void BrowserEvents::NavigateComplete(const std::wstring& url)
{
    FireForUrl(DISPID_NAVIGATECOMPLETE2, url, {});
}

void BrowserEvents::DocumentComplete(const std::wstring& url)
{
    FireForUrl(DISPID_DOCUMENTCOMPLETE, url, {});
}

void BrowserEvents::DownloadBegin()
{
    Fire(DISPID_DOWNLOADBEGIN, {});
}

void BrowserEvents::DownloadComplete()
{
    Fire(DISPID_DOWNLOADCOMPLETE, {});
}

STDMETHODIMP BrowserEvents::Advise(IUnknown* listener, DWORD* cookie)
{
    // A second listener is turned away until the first has called Unadvise.
    if (m_listener)
        return CONNECT_E_ADVISELIMIT;
    // A listener that does not know the event interface by its own id may still offer plain
    // IDispatch, which is enough for Invoke.
    if (FAILED(listener->QueryInterface(DIID_DWebBrowserEvents2, m_listener.put_void())))
        m_listener = ComQuery<IDispatch>(listener);
    *cookie = m_listener ? kOnlyCookie : 0;
    return m_listener ? S_OK : CONNECT_E_CANNOTCONNECT;
}

STDMETHODIMP BrowserEvents::Unadvise(DWORD cookie)
{
    if (cookie != kOnlyCookie || !m_listener)
        return CONNECT_E_NOCONNECTION;
    m_listener.reset();
    return S_OK;
}

void BrowserEvents::Fire(DISPID event, std::vector<VARIANT> arguments)
{
    // IDispatch wants the last argument first.
    std::ranges::reverse(arguments);
    DISPPARAMS parameters{.rgvarg = arguments.data(), .cArgs = arguments.size()};
    // A reference of its own, since the listener may disconnect while it is called.
    if (const ComPtr<IDispatch> listener = m_listener)
        listener->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr,
                         nullptr);
}

void BrowserEvents::FireForUrl(DISPID event, const std::wstring& url, std::vector<VARIANT> furtherArguments)
{
    // The list takes a bare copy of this value without a reference of its own, so `source` must
    // stay alive until Fire returns. It then gives its reference back.
    const CComVariant source = ObjectValue(m_browser);
    CComVariant address(url);
    furtherArguments.insert(furtherArguments.begin(), {source, ByReference(address)});
    Fire(event, std::move(furtherArguments));
}

bool BrowserEvents::Ask(DISPID event, const std::wstring& url, std::vector<VARIANT> furtherArguments)
{
    // Stays false when there is no listener or it leaves the flag alone, so the answer is then to
    // go on.
    VARIANT_BOOL cancel = VARIANT_FALSE;
    VARIANT& answer = furtherArguments.emplace_back();
    answer.vt = VT_BYREF | VT_BOOL;
    answer.pboolVal = &cancel;
    FireForUrl(event, url, std::move(furtherArguments));
    return cancel == VARIANT_FALSE;
}

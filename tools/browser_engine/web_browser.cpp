#include "browser_engine/web_browser.h"

#include "browser_engine/automation.h"
#include "browser_engine/html_document.h"
#include "browser_engine/text_tools.h"
#include "framework/file.h"

#include <mshtmhst.h>
#include <olectl.h>
#include <urlmon.h>

#include <algorithm>

namespace {

// CGID_DocHostCommandHandler, which MinGW lacks.
constexpr GUID kHostCommands{0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

constexpr std::wstring_view kScriptScheme = L"javascript:";
constexpr LONG kLeastZoom = 10;
constexpr LONG kMostZoom = 1000;

std::optional<std::wstring> ReadPage(const std::wstring& url)
{
    return url == L"about:blank" ? L"" : ReadTextFile(url);
}

bool IsHeldByOthers(const std::wstring& url)
{
    CFile file;
    return !file.Open(url, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING)
           && GetLastError() == ERROR_SHARING_VIOLATION;
}

std::wstring ErrorPage(const std::wstring& url)
{
    return L"<body><h1>The page cannot be displayed</h1><p>" + WriteMarkup({NewTextNode(url)})
           + L"</p></body>";
}

} // namespace

WebBrowser::WebBrowser() : m_events(new BrowserEvents(this)) {}

STDMETHODIMP WebBrowser::Navigate(BSTR url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) noexcept
{
    return url ? NavigateTo(url) : E_INVALIDARG;
}

STDMETHODIMP WebBrowser::Navigate2(VARIANT* url, VARIANT*, VARIANT*, VARIANT*, VARIANT*) noexcept
{
    return url && url->vt == VT_BSTR && url->bstrVal ? NavigateTo(url->bstrVal) : E_INVALIDARG;
}

STDMETHODIMP WebBrowser::Refresh() noexcept
{
    // A load that is under way brings a fresh page anyway.
    if (m_window.HasDeferredTask())
        return S_OK;
    if (!m_window.ShownPage())
        return E_FAIL;
    BeginLoad(m_url, Load::Refresh);
    return S_OK;
}

STDMETHODIMP WebBrowser::get_Document(IDispatch** document) noexcept
{
    const auto& page = m_window.ShownPage();
    *document = page ? NewHtmlDocument(page).release() : nullptr;
    return page ? S_OK : S_FALSE;
}

STDMETHODIMP WebBrowser::ExecWB(OLECMDID command, OLECMDEXECOPT, VARIANT* in, VARIANT* out)
{
    if (command != OLECMDID_OPTICAL_ZOOM)
        return OLECMDERR_E_NOTSUPPORTED;
    if (in && in->vt == VT_I4)
        m_window.SetZoom(std::clamp(in->lVal, kLeastZoom, kMostZoom));
    if (out)
        *out = CComVariant(m_window.Zoom()).Detach();
    return S_OK;
}

STDMETHODIMP WebBrowser::get_RegisterAsDropTarget(VARIANT_BOOL* accepts)
{
    *accepts = m_isDropTarget;
    return S_OK;
}

STDMETHODIMP WebBrowser::put_RegisterAsDropTarget(VARIANT_BOOL accepts)
{
    m_isDropTarget = accepts;
    return S_OK;
}

STDMETHODIMP WebBrowser::FindConnectionPoint(REFIID events, IConnectionPoint** point)
{
    *point = events == DIID_DWebBrowserEvents2 ? ComPtr(m_events).release() : nullptr;
    return *point ? S_OK : CONNECT_E_NOCONNECTION;
}

bool WebBrowser::OnScriptError(const std::wstring& description)
{
    const ComPtr<WebBrowser> self(this);
    CComVariant document = ObjectValue(NewHtmlDocument(m_window.ShownPage()).get());
    CComVariant goOn;
    const auto commands = ComQuery<IOleCommandTarget>(m_site.get());
    if (commands && SUCCEEDED(commands->Exec(&kHostCommands, OLECMDID_SHOWSCRIPTERROR, 0, &document, &goOn)))
        return goOn.vt == VT_BOOL && goOn.boolVal;

    MessageBoxW(m_window.Handle(), description.c_str(), L"Script Error", MB_ICONWARNING);
    return true;
}

HRESULT WebBrowser::NavigateTo(const std::wstring& url)
{
    if (!m_window.Handle())
        return E_UNEXPECTED;
    if (!m_events->BeforeNavigate(url))
        return S_OK;

    if (url.starts_with(kScriptScheme)) {
        if (const auto& page = m_window.ShownPage())
            page->RunScript(url.substr(kScriptScheme.size()));
    } else if (!url.starts_with(L'#')) {
        BeginLoad(url, Load::Navigation);
    }
    return S_OK;
}

void WebBrowser::BeginLoad(const std::wstring& url, Load load)
{
    m_window.Defer([this, url, load] { FinishLoad(url, load); });
    m_events->DownloadBegin();
}

void WebBrowser::FinishLoad(const std::wstring& url, Load load)
{
    if (IsHeldByOthers(url)) {
        m_window.DeferAWhile([this, url, load] { FinishLoad(url, load); });
        return;
    }

    // The host may let go of the control in any event or script call.
    const ComPtr<WebBrowser> self(this);
    const bool navigating = load == Load::Navigation;

    const std::optional<std::wstring> html = ReadPage(url);
    const bool cancelled = !html && navigating && !m_events->NavigateError(url, INET_E_RESOURCE_NOT_FOUND);
    if (cancelled || !m_window.Handle()) {
        m_events->DownloadComplete();
        return;
    }

    const std::wstring folder = url.substr(0, url.find_last_of(L"\\/") + 1);
    PageObserver& observer = *this;
    const auto page = std::make_shared<Page>(html ? *html : ErrorPage(url), folder, observer);
    m_url = url;
    m_window.ShowPage(page);
    if (navigating)
        m_events->NavigateComplete(url);
    page->Start(External().get());
    m_events->DownloadComplete();
    if (navigating)
        m_events->DocumentComplete(url);
}

ComPtr<IDispatch> WebBrowser::External() const
{
    ComPtr<IDispatch> external;
    if (const auto host = ComQuery<IDocHostUIHandler>(m_site.get()))
        host->GetExternal(external.put());
    return external;
}

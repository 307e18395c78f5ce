#include "framework/html_view.h"

#include <exdispid.h>

namespace {

constexpr UINT WM_USER_POSTPONED_REFRESH = WM_USER + 1;

// Where the events have their arguments.
constexpr UINT kFrame = 0;
constexpr UINT kUrl = 1;
constexpr UINT kBeforeNavigateCancel = 6;
constexpr UINT kNavigateErrorCancel = 4;
constexpr UINT kNewWindowCancel = 1;
constexpr UINT kNewWindowUrl = 4;

// The dialogs around the view would take arrows and letters for moving the focus, and swallow Enter,
// which presses the page's buttons. Only Tab and Escape are theirs.
bool IsKeyForPage(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) && message.wParam != VK_TAB
           && message.wParam != VK_ESCAPE;
}

} // namespace

CHtmlView::~CHtmlView()
{
    CloseControl();
}

bool CHtmlView::Create(const RECT& place, HWND parent, UINT id)
{
    if (CreateChild(nullptr, WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, place, parent, id) && CreateControl())
        return true;
    DestroyWindow();
    return false;
}

bool CHtmlView::CreateControl()
{
    m_site = CreateControlSite();
    if (!m_site->CreateControl(CLSID_WebBrowser, GetSafeHwnd(), ControlRect()))
        return false;
    m_browser = ComQuery<IWebBrowser2>(m_site->GetControl());
    m_events.emplace(m_browser.get(), DIID_DWebBrowserEvents2,
                     [this](DISPID event, const DispatchArguments& arguments) { OnEvent(event, arguments); });
    return m_events->IsConnected();
}

void CHtmlView::CloseControl()
{
    m_events.reset();
    m_browser.reset();
    if (const ComPtr<COleControlSite> site = std::move(m_site))
        site->CloseControl();
}

bool CHtmlView::Navigate2(const CString& url)
{
    CComVariant target(url);
    CComVariant none;
    return m_browser && SUCCEEDED(m_browser->Navigate2(&target, &none, &none, &none, &none));
}

void CHtmlView::Refresh()
{
    // Until its first page is there the control has nothing to load again: it refuses, or gives up the
    // navigation that is under way.
    m_refreshPostponed = !m_firstLoadEnded;
    if (m_browser && !m_refreshPostponed)
        m_browser->Refresh();
}

void CHtmlView::EndFirstLoad()
{
    m_firstLoadEnded = true;
    // Posted, so that the control can finish what it is telling us about.
    if (std::exchange(m_refreshPostponed, false))
        PostMessageW(GetSafeHwnd(), WM_USER_POSTPONED_REFRESH, 0, 0);
}

ComPtr<IDispatch> CHtmlView::GetHtmlDocument() const
{
    ComPtr<IDispatch> document;
    if (m_browser)
        m_browser->get_Document(document.put());
    return document;
}

bool CHtmlView::IsDocumentComplete() const
{
    // The document is asked, because the control's own ready state does not follow a refresh.
    const auto state = InvokeByName(GetHtmlDocument().get(), L"readyState", DISPATCH_PROPERTYGET);
    return state && state->Text() == CString(L"complete");
}

bool CHtmlView::PreTranslateMessage(MSG& message)
{
    const ComPtr<COleControlSite> site = m_site;
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (!site || !isKey || !IsChild(GetSafeHwnd(), message.hwnd))
        return false;

    // Tab within the page, Ctrl+C and the like work only when the control sees them before dispatch.
    if (site->OfferKey(message))
        return true;
    if (!IsKeyForPage(message))
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

LRESULT CHtmlView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (m_site)
            m_site->MoveControl(ControlRect());
        return 0;
    case WM_SETFOCUS:
        if (m_site)
            m_site->FocusControl();
        return 0;
    case WM_USER_POSTPONED_REFRESH:
        Refresh();
        return 0;
    case WM_DESTROY:
        // The control's windows are still there; it has to take them down itself.
        CloseControl();
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CHtmlView::OnEvent(DISPID event, const DispatchArguments& arguments)
{
    const bool topLevel = IsTopLevel(arguments.Object(kFrame));
    switch (event) {
    case DISPID_BEFORENAVIGATE2:
        arguments.SetFlag(kBeforeNavigateCancel, BeforeNavigate2(arguments.Text(kUrl), topLevel));
        break;
    case DISPID_NAVIGATECOMPLETE2:
        OnNavigateComplete2();
        break;
    case DISPID_NAVIGATEERROR:
        // Not cancelled, so the control goes on to its own error page.
        arguments.SetFlag(kNavigateErrorCancel, false);
        OnNavigateError(topLevel);
        break;
    case DISPID_DOCUMENTCOMPLETE:
        if (topLevel)
            EndFirstLoad();
        DocumentComplete(arguments.Text(kUrl), topLevel);
        break;
    case DISPID_NEWWINDOW3:
        arguments.SetFlag(kNewWindowCancel, OnNewWindow3(arguments.Text(kNewWindowUrl)));
        break;
    }
}

bool CHtmlView::IsTopLevel(IDispatch* frame) const
{
    // Only IUnknown is sure to be the same pointer for the same object.
    return frame && ComQuery<IUnknown>(frame).get() == ComQuery<IUnknown>(m_browser.get()).get();
}

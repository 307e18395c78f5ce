#include "detailpage/html_view.h"

#include "detailpage/browser_mgr.h"
#include "detailpage/custom_control_site.h"
#include "detailpage/external_object.h"

#include <mshtml.h>

#include <new>

namespace {

// Pages hang their handlers on such links. They load nothing, so no event would end the animation.
bool IsScriptLink(const CString& url)
{
    return url == L"javascript:;" || url == L"javascript:void(0)" || url == L"#";
}

} // namespace

int PageZoomPercent(double scale)
{
    // The scale enters twice: 144 DPI gives 225 per cent, not 150.
    return static_cast<int>(scale * 100.0 * scale);
}

CHTMLView::~CHTMLView()
{
    if (IHtmlViewEventHandler* handler = Handler()) {
        handler->OnViewDestroyed(GetSafeHwnd(), m_strURL);
        CBrowserMgr::GetInstance().DeleteHandler(m_hHandlerKey);
    }
}

bool CHTMLView::HasScriptFunction(const CString& name) const
{
    return FindDispatchMember(ScriptObject().get(), name).has_value();
}

std::optional<CComVariant> CHTMLView::CallJScript(const CString& name, const CStringArray& arguments) const
{
    try {
        return InvokeByName(ScriptObject().get(), name, DISPATCH_METHOD, arguments);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

ComPtr<IDispatch> CHTMLView::OnGetExternal() const noexcept
{
    return ComPtr<IDispatch>(new (std::nothrow) CExternalObject(m_hHandlerKey));
}

ComPtr<COleControlSite> CHTMLView::CreateControlSite()
{
    return ComPtr<COleControlSite>(new CCustomControlSite);
}

RECT CHTMLView::ControlRect() const
{
    // Larger than the view by the control's sunken edge, which thus stays out of sight.
    RECT place = ClientRect();
    AdjustWindowRectEx(&place, GetWindowLongW(GetSafeHwnd(), GWL_STYLE), FALSE, WS_EX_CLIENTEDGE);
    return place;
}

bool CHTMLView::BeforeNavigate2(const CString& url, bool topLevel)
{
    Browser().put_RegisterAsDropTarget(VARIANT_FALSE);
    if (!topLevel || IsScriptLink(url))
        return false;

    m_strURL = url;
    bool cancel = false;
    if (IHtmlViewEventHandler* handler = Handler())
        handler->OnBeforeNavigate(GetSafeHwnd(), url, cancel);
    if (!cancel)
        PostShowBrowser(false);
    return cancel;
}

void CHTMLView::OnNavigateComplete2()
{
    CComVariant zoom(PageZoomPercent(m_dScale));
    Browser().ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr);
    PostShowBrowser(true);
}

void CHTMLView::OnNavigateError(bool topLevel)
{
    // A control that cannot load its error page either never completes the navigation.
    if (topLevel)
        PostShowBrowser(true);
}

void CHTMLView::DocumentComplete(const CString& url, bool topLevel)
{
    if (IHtmlViewEventHandler* handler = Handler(); handler && topLevel)
        handler->OnDocumentComplete(GetSafeHwnd(), url);
}

bool CHTMLView::OnNewWindow3(const CString& url)
{
    IHtmlViewEventHandler* handler = Handler();
    bool cancel = false;
    return handler && handler->OnNewWindow(GetSafeHwnd(), url, cancel) && cancel;
}

IHtmlViewEventHandler* CHTMLView::Handler() const
{
    return CBrowserMgr::GetInstance().FindHandler(m_hHandlerKey);
}

ComPtr<IDispatch> CHTMLView::ScriptObject() const
{
    ComPtr<IDispatch> script;
    if (const auto document = ComQuery<IHTMLDocument>(GetHtmlDocument().get()))
        document->get_Script(script.put());
    return script;
}

void CHTMLView::PostShowBrowser(bool showPage) const
{
    PostMessageW(GetParent(GetSafeHwnd()), WM_USER_SHOW_BROWSER, showPage, 0);
}

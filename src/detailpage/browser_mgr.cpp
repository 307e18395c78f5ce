#include "detailpage/browser_mgr.h"

#include "detailpage/container_view.h"

CBrowserMgr::CBrowserMgr() = default;
CBrowserMgr::~CBrowserMgr() = default;

CBrowserMgr& CBrowserMgr::GetInstance()
{
    static CBrowserMgr instance;
    return instance;
}

HWND CBrowserMgr::CreateBrowser(const CString& url, HWND parent,
                                std::unique_ptr<IHtmlViewEventHandler> handler)
{
    DestroyBrowser(parent);

    auto created = std::make_unique<CContainerView>();
    if (!created->Create(parent))
        return nullptr;
    CContainerView& container = *(m_entries[parent] = std::move(created));

    if (CHTMLView* view = container.HtmlView(); view && handler) {
        view->SetHandlerKey(parent);
        m_handlers[parent] = std::move(handler);
    }
    container.Navigate(url.IsEmpty() ? CString(L"about:blank") : url);
    return container.GetSafeHwnd();
}

void CBrowserMgr::DestroyBrowser(HWND parent)
{
    // Out of the map first: a control that closes may dispatch messages.
    m_entries.extract(parent);
}

IHtmlViewEventHandler* CBrowserMgr::FindHandler(HWND key) const
{
    const auto found = m_handlers.find(key);
    return found == m_handlers.end() ? nullptr : found->second.get();
}

void CBrowserMgr::DeleteHandler(HWND key)
{
    m_handlers.erase(key);
}

CString CBrowserMgr::CallHandler(HWND key, const CString& module, const CString& action,
                                 const CString& data) const
{
    IHtmlViewEventHandler* handler = FindHandler(key);
    return handler ? handler->OnScriptCall(module, action, data) : CString();
}

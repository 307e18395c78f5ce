#pragma once

#include "detailpage/html_view_event_handler.h"

#include <map>
#include <memory>

class CContainerView;

// Owns the embedded browsers and their handlers, each under the window that it was created in. Only the
// main thread may use it.
class CBrowserMgr
{
public:
    static CBrowserMgr& GetInstance();

    // Fills `parent` with a browser that loads `url`, and answers its container's window, or null. The
    // handler is optional.
    HWND CreateBrowser(const CString& url, HWND parent, std::unique_ptr<IHtmlViewEventHandler> handler);
    // A parent calls this when its window is destroyed.
    void DestroyBrowser(HWND parent);

    // Null when there is none.
    IHtmlViewEventHandler* FindHandler(HWND key) const;
    void DeleteHandler(HWND key);
    // The empty text when there is no handler.
    CString CallHandler(HWND key, const CString& module, const CString& action, const CString& data) const;

private:
    CBrowserMgr();
    ~CBrowserMgr();

    // The handlers come first, because a browser that is destroyed still looks for its own.
    std::map<HWND, std::unique_ptr<IHtmlViewEventHandler>> m_handlers;
    std::map<HWND, std::unique_ptr<CContainerView>> m_entries;
};

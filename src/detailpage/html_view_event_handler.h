#pragma once

#include "framework/text.h"

#include <windows.h>

// Through this an embedded browser reports to its owner. `view` is the window of the HTML view.
class IHtmlViewEventHandler
{
public:
    virtual ~IHtmlViewEventHandler() = default;

    // The page's script has called DispatchFun; it gets the answer as the call's result.
    virtual CString OnScriptCall(const CString& /*module*/, const CString& /*action*/,
                                 const CString& /*data*/)
    {
        return {};
    }

    // These two are not called for frames.
    virtual void OnBeforeNavigate(HWND /*view*/, const CString& /*url*/, bool& /*cancel*/) {}
    virtual void OnDocumentComplete(HWND /*view*/, const CString& /*url*/) {}

    // The last call before the handler is deleted.
    virtual void OnViewDestroyed(HWND /*view*/, const CString& /*url*/) {}

    // `cancel` counts only when the answer is true.
    virtual bool OnNewWindow(HWND /*view*/, const CString& /*url*/, bool& /*cancel*/) { return false; }
};

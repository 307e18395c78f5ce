#pragma once

#include "framework/event_sink.h"
#include "framework/ole_control_site.h"
#include "framework/window.h"

#include <exdisp.h>

#include <optional>

// A child window that is filled by the system's WebBrowser control.
class CHtmlView : public CWnd
{
public:
    ~CHtmlView() override;

    // False, and there is no window, when the control cannot be created.
    bool Create(const RECT& place, HWND parent, UINT id);

    // False when the navigation did not start, so that no event will tell of its end.
    bool Navigate2(const CString& url);
    // Loads the page again. The control reports no navigation and no completed document for this.
    void Refresh();

    // Null while there is no document.
    ComPtr<IDispatch> GetHtmlDocument() const;
    bool IsDocumentComplete() const;

    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual ComPtr<COleControlSite> CreateControlSite() = 0;
    // Where the control lies, in client coordinates.
    virtual RECT ControlRect() const = 0;

    // The control's events. `topLevel` is false for those of a frame; the answer true cancels.
    virtual bool BeforeNavigate2(const CString& url, bool topLevel) = 0;
    virtual void OnNavigateComplete2() = 0;
    virtual void OnNavigateError(bool topLevel) = 0;
    virtual void DocumentComplete(const CString& url, bool topLevel) = 0;
    virtual bool OnNewWindow3(const CString& url) = 0;

    // There is one whenever an event arrives.
    IWebBrowser2& Browser() const { return *m_browser.get(); }

private:
    bool CreateControl();
    void CloseControl();
    void OnEvent(DISPID event, const DispatchArguments& arguments);
    bool IsTopLevel(IDispatch* frame) const;
    void EndFirstLoad();

    ComPtr<COleControlSite> m_site;
    ComPtr<IWebBrowser2> m_browser;
    std::optional<CEventSink> m_events;
    bool m_firstLoadEnded = false;
    bool m_refreshPostponed = false;
};

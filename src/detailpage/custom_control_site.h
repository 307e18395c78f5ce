#pragma once

#include "framework/ole_control_site.h"

#include <docobj.h>
#include <mshtmhst.h>

// The site of a CHTMLView's control. It also answers what the document engine asks of its host.
class CCustomControlSite : public COleControlSite, public IDocHostUIHandler, public IOleCommandTarget
{
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) override;
    STDMETHODIMP_(ULONG) AddRef() override { return COleControlSite::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return COleControlSite::Release(); }

    // IDocHostUIHandler
    // S_OK claims that the host has shown a menu, so the engine shows none.
    STDMETHODIMP ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override { return WithView(S_OK); }
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* info) override;
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override;
    STDMETHODIMP HideUI() override { return WithView(S_OK); }
    STDMETHODIMP UpdateUI() override { return WithView(S_OK); }
    STDMETHODIMP EnableModeless(BOOL) override { return WithView(S_OK); }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return WithView(S_OK); }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return WithView(S_OK); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return WithView(S_OK); }
    using COleControlSite::TranslateAccelerator;
    STDMETHODIMP TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return WithView(S_FALSE); }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR* key, DWORD) override;
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget** replacement) override;
    STDMETHODIMP GetExternal(IDispatch** external) override;
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR, LPWSTR* replacement) override;
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject** replacement) override;

    // IOleCommandTarget
    STDMETHODIMP QueryStatus(const GUID*, ULONG, OLECMD*, OLECMDTEXT*) override { return S_OK; }
    STDMETHODIMP Exec(const GUID* group, DWORD command, DWORD options, VARIANT* in, VARIANT* out) override;

private:
    // The answer, or E_FAIL once the view has gone.
    HRESULT WithView(HRESULT answer);
};

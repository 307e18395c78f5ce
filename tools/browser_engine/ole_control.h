/*
 * Implements the embedding interfaces of OLE on top of BrowserBase. Few of the methods do work:
 * they keep the host's site, and create, move and destroy the window. The others accept a call
 * without effect or answer that they are not implemented. The host has to set a site before it
 * calls DoVerb, as activation asks the site for the parent window. Derived classes share the site
 * and the window through the protected members.
 */
#pragma once

#include "browser_engine/browser_base.h"
#include "browser_engine/page_window.h"

// The embedding half of the control: it keeps the site, and has its window while it is active.
class OleControl : public BrowserBase
{
public:
    // IOleObject
    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** site) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*) override;
    // The save option is ignored. The site is kept, so the control can be activated again by a
    // verb.
    STDMETHODIMP Close(DWORD) override { return InPlaceDeactivate(); }
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    // Accepted but not stored; the window's size comes from SetObjectRects.
    STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return S_OK; }
    STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    STDMETHODIMP Update() override { return E_NOTIMPL; }
    STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
    STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    // No sink is kept, so a host must not wait for notifications through this interface.
    STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // IOleInPlaceObject
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP SetObjectRects(const RECT* position, const RECT*) override;
    STDMETHODIMP InPlaceDeactivate() override;
    // There is no separate state to leave, because DoVerb treats UI activation like plain
    // activation.
    STDMETHODIMP UIDeactivate() override { return S_OK; }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ReactivateAndUndo() override { return E_NOTIMPL; }

    // IOleInPlaceActiveObject
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

protected:
    ComPtr<IOleClientSite> m_site;
    // Has a handle from activation until the window is destroyed, be it by InPlaceDeactivate or
    // along with its parent.
    PageWindow m_window;

private:
    // For a control that is not active yet; DoVerb checks that before it calls.
    HRESULT Activate();

    // Held while the control is active.
    ComPtr<IOleInPlaceSite> m_inPlaceSite;
};

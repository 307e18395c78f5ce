#pragma once

#include "framework/com_object.h"

#include <ocidl.h>

// The place of one OLE control in a window: it creates the control, drives it and answers its questions.
// Site and control hold each other until CloseControl.
class COleControlSite : public ComObject<IOleClientSite, IOleInPlaceSite, IOleControlSite>
{
public:
    // Creates the control as a child of `window`, active but without the focus.
    bool CreateControl(REFCLSID type, HWND window, const RECT& place);
    void CloseControl();

    // Null while there is no control.
    IUnknown* GetControl() const { return m_control.get(); }
    void MoveControl(const RECT& place);
    void FocusControl();
    // True when the control has used the key.
    bool OfferKey(MSG& message);

    // IOleClientSite
    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** name) override { return AnswerNothing(name, E_NOTIMPL); }
    STDMETHODIMP GetContainer(IOleContainer** owner) override { return AnswerNothing(owner, E_NOINTERFACE); }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IOleInPlaceSite
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return m_window ? S_OK : S_FALSE; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT place,
                                  LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return S_OK; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // The window decides where the control lies.
    STDMETHODIMP OnPosRectChange(LPCRECT) override { return S_OK; }

    // IOleControlSite
    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return S_OK; }
    STDMETHODIMP GetExtendedControl(IDispatch** control) override
    {
        return AnswerNothing(control, E_NOTIMPL);
    }
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    // A key that the control passes up, such as Tab on its last element, goes on to the dialogs around it.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

private:
    bool DoVerb(LONG verb);

    HWND m_window = nullptr;
    RECT m_place{};
    ComPtr<IOleObject> m_control;
};

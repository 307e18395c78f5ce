#include "framework/ole_control_site.h"

#include "framework/ole_frame.h"

#include <new>

bool COleControlSite::CreateControl(REFCLSID type, HWND window, const RECT& place)
{
    if (FAILED(CoCreateInstance(type, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject, m_control.put_void())))
        return false;
    m_window = window;
    m_place = place;

    if (SUCCEEDED(m_control->SetClientSite(this))) {
        if (const auto state = ComQuery<IPersistStreamInit>(m_control.get()))
            state->InitNew();
        if (DoVerb(OLEIVERB_INPLACEACTIVATE))
            return true;
    }
    CloseControl();
    return false;
}

void COleControlSite::CloseControl()
{
    // Closing moves the focus, and whoever gets it must find no control to activate again.
    const ComPtr<IOleObject> control = std::move(m_control);
    if (!control)
        return;
    if (const auto inPlace = ComQuery<IOleInPlaceObject>(control.get()))
        inPlace->InPlaceDeactivate();
    control->Close(OLECLOSE_NOSAVE);
    control->SetClientSite(nullptr);
    m_window = nullptr;
}

void COleControlSite::MoveControl(const RECT& place)
{
    m_place = place;
    if (const auto inPlace = ComQuery<IOleInPlaceObject>(m_control.get()))
        inPlace->SetObjectRects(&m_place, &m_place);
}

void COleControlSite::FocusControl()
{
    DoVerb(OLEIVERB_UIACTIVATE);

    // A control that has had the focus before counts as active still, and leaves the focus where it is.
    const auto inPlace = ComQuery<IOleInPlaceObject>(m_control.get());
    HWND controlWindow = nullptr;
    if (inPlace && !IsChild(m_window, GetFocus()) && SUCCEEDED(inPlace->GetWindow(&controlWindow)))
        SetFocus(controlWindow);
}

bool COleControlSite::OfferKey(MSG& message)
{
    const auto active = ComQuery<IOleInPlaceActiveObject>(m_control.get());
    return active && active->TranslateAccelerator(&message) == S_OK;
}

bool COleControlSite::DoVerb(LONG verb)
{
    return m_control && SUCCEEDED(m_control->DoVerb(verb, nullptr, this, 0, m_window, &m_place));
}

HRESULT COleControlSite::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_window;
    return m_window ? S_OK : E_FAIL;
}

HRESULT COleControlSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document,
                                          LPRECT place, LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    if (!frame || !document || !place || !clip || !frameInfo)
        return E_POINTER;

    const HWND topLevel = GetAncestor(m_window, GA_ROOT);
    *frame = ComPtr<IOleInPlaceFrame>(new (std::nothrow) COleFrame(topLevel)).release();
    *document = nullptr;
    *place = *clip = m_place;
    *frameInfo = {.cb = frameInfo->cb, .hwndFrame = topLevel};
    return *frame ? S_OK : E_OUTOFMEMORY;
}

/*
 * Carries the control through its activation in the host's window. A verb makes the page's window
 * inside the window of the site and moves it to where the site wants it, and deactivation destroys
 * it again. m_inPlaceSite serves as the mark of being active.
 */
#include "browser_engine/ole_control.h"

#include <ole2.h>

STDMETHODIMP OleControl::SetClientSite(IOleClientSite* site)
{
    // Comes first, so that the old site still hears of the deactivation.
    InPlaceDeactivate();
    m_site = ComPtr(site);
    return S_OK;
}

STDMETHODIMP OleControl::GetClientSite(IOleClientSite** site)
{
    *site = ComPtr(m_site).release();
    return S_OK;
}

STDMETHODIMP OleControl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT*)
{
    if (verb != OLEIVERB_INPLACEACTIVATE && verb != OLEIVERB_UIACTIVATE && verb != OLEIVERB_SHOW)
        return E_NOTIMPL;
    return m_inPlaceSite ? S_OK : Activate();
}

HRESULT OleControl::Activate()
{
    const auto site = ComQuery<IOleInPlaceSite>(m_site.get());
    HWND parent = nullptr;
    if (!site || site->CanInPlaceActivate() != S_OK || FAILED(site->GetWindow(&parent))
        || !m_window.Create(parent))
        return E_FAIL;
    // Set only once the window exists. A failure before this leaves the control inactive, and a
    // later verb tries again.
    m_inPlaceSite = site;
    site->OnInPlaceActivate();

    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position{};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{.cb = sizeof frameInfo};
    // Of the answers just the position has an effect, since SetObjectRects ignores the clip.
    site->GetWindowContext(frame.put(), document.put(), &position, &clip, &frameInfo);
    return SetObjectRects(&position, &clip);
}

STDMETHODIMP OleControl::InPlaceDeactivate()
{
    m_window.Destroy();
    // The member is emptied before the call, so a site that deactivates the control again from
    // inside it is not told twice.
    if (const auto site = std::exchange(m_inPlaceSite, {}))
        site->OnInPlaceDeactivate();
    return S_OK;
}

STDMETHODIMP OleControl::GetWindow(HWND* window)
{
    *window = m_window.Handle();
    return *window ? S_OK : E_FAIL;
}

STDMETHODIMP OleControl::SetObjectRects(const RECT* position, const RECT*)
{
    MoveWindow(m_window.Handle(), position->left, position->top, position->right - position->left,
               position->bottom - position->top, TRUE);
    return S_OK;
}

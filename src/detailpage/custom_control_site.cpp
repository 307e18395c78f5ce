#include "detailpage/custom_control_site.h"

#include "detailpage/html_view.h"

namespace {

// CGID_DocHostCommandHandler, which the libraries of MinGW lack: what the engine sends to its host.
constexpr GUID kDocHostCommands{0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

CHTMLView* ViewOf(COleControlSite& site)
{
    HWND window = nullptr;
    site.GetWindow(&window);
    return dynamic_cast<CHTMLView*>(CWnd::FromHandle(window));
}

} // namespace

HRESULT CCustomControlSite::QueryInterface(REFIID id, void** result)
{
    if (result && (Offer<IDocHostUIHandler>(this, id, result) || Offer<IOleCommandTarget>(this, id, result)))
        return S_OK;
    return COleControlSite::QueryInterface(id, result);
}

HRESULT CCustomControlSite::WithView(HRESULT answer)
{
    return ViewOf(*this) ? answer : E_FAIL;
}

HRESULT CCustomControlSite::GetHostInfo(DOCHOSTUIINFO* info)
{
    if (!info)
        return E_POINTER;
    info->dwFlags = DOCHOSTUIFLAG_NO3DBORDER;
    return WithView(S_OK);
}

HRESULT CCustomControlSite::ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                                   IOleInPlaceUIWindow*)
{
    return WithView(S_FALSE);
}

HRESULT CCustomControlSite::GetOptionKeyPath(LPOLESTR* key, DWORD)
{
    return AnswerNothing(key, WithView(S_FALSE));
}

HRESULT CCustomControlSite::GetDropTarget(IDropTarget*, IDropTarget** replacement)
{
    return AnswerNothing(replacement, WithView(E_NOTIMPL));
}

HRESULT CCustomControlSite::GetExternal(IDispatch** external)
{
    if (!external)
        return E_POINTER;
    const CHTMLView* view = ViewOf(*this);
    *external = view ? view->OnGetExternal().release() : nullptr;
    return *external ? S_OK : E_FAIL;
}

HRESULT CCustomControlSite::TranslateUrl(DWORD, LPWSTR, LPWSTR* replacement)
{
    return AnswerNothing(replacement, WithView(S_FALSE));
}

HRESULT CCustomControlSite::FilterDataObject(IDataObject*, IDataObject** replacement)
{
    return AnswerNothing(replacement, WithView(S_FALSE));
}

HRESULT CCustomControlSite::Exec(const GUID* group, DWORD command, DWORD, VARIANT*, VARIANT* out)
{
    if (!group || *group != kDocHostCommands)
        return OLECMDERR_E_UNKNOWNGROUP;
    if (command != OLECMDID_SHOWSCRIPTERROR)
        return OLECMDERR_E_NOTSUPPORTED;

    // The engine then shows no error box, and goes on running the page's scripts.
    if (out) {
        out->vt = VT_BOOL;
        out->boolVal = VARIANT_TRUE;
    }
    return S_OK;
}

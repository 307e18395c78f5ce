/*
 * Presents a page to the hosting program as one automation object. The object answers the property
 * readyState itself and passes other names and calls on to the globals of the page's script, so
 * the host reaches script functions through the same pointer. Lookup and call work as a pair: the
 * id that GetIDsOfNames gives out decides in Invoke who answers.
 */
#include "browser_engine/html_document.h"

#include "framework/com_object.h"
#include "framework/variant.h"

#include <mshtml.h>
#include <olectl.h>

namespace {

// It serves as its own script object. Handing out the JScript engine's would let the page end while a
// call from the program is still inside it.
class HtmlDocument : public ComObject<IHTMLDocument>
{
public:
    explicit HtmlDocument(std::shared_ptr<Page> page) : m_page(std::move(page)) {}

    STDMETHODIMP QueryInterface(REFIID id, void** result) override
    {
        return Offer<IDispatch>(this, id, result) ? S_OK : ComObject::QueryInterface(id, result);
    }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP get_Script(IDispatch** script) override
    {
        return QueryInterface(IID_IDispatch, reinterpret_cast<void**>(script));
    }

    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* ids) override
    {
        // Just the first name is compared, and by exact case. "ReadyState" would go on to the
        // script's globals.
        if (names[0] == std::wstring_view(L"readyState")) {
            ids[0] = DISPID_READYSTATE;
            return S_OK;
        }
        IDispatch* globals = m_page->ScriptGlobals();
        return globals ? globals->GetIDsOfNames(reserved, names, count, locale, ids) : DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* arguments,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept override
    {
        // With no place for a result the call falls through to the script's globals. Detach gives
        // the string up to the caller's VARIANT, which then owns it.
        if (id == DISPID_READYSTATE && result) {
            *result = CComVariant(m_page->IsComplete() ? L"complete" : L"loading").Detach();
            return S_OK;
        }
        IDispatch* globals = m_page->ScriptGlobals();
        return globals
                   ? globals->Invoke(id, reserved, locale, flags, arguments, result, exception, badArgument)
                   : DISP_E_MEMBERNOTFOUND;
    }

private:
    // A share, so that a host that keeps the document also keeps the page, even after the control
    // shows another one.
    const std::shared_ptr<Page> m_page;
};

} // namespace

ComPtr<IDispatch> NewHtmlDocument(std::shared_ptr<Page> page)
{
    return ComPtr<IDispatch>(new HtmlDocument(std::move(page)));
}

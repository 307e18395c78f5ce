#include "browser_engine/script_engine.h"

#include "browser_engine/automation.h"
#include "framework/com_object.h"

#include <dispex.h>

namespace {

class ScriptSite : public ComObject<IActiveScriptSite>
{
public:
    explicit ScriptSite(ScriptEngine::ErrorHandler onError) : m_onError(std::move(onError)) {}

    STDMETHODIMP OnScriptError(IActiveScriptError* error) noexcept override
    {
        EXCEPINFO details{};
        error->GetExceptionInfo(&details);
        const std::wstring description = details.bstrDescription ? details.bstrDescription : L"";
        for (const BSTR text : {details.bstrSource, details.bstrDescription, details.bstrHelpFile})
            SysFreeString(text);
        m_onError(description);
        return S_OK;
    }

    STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemInfo(LPCOLESTR, DWORD, IUnknown**, ITypeInfo**) override
    {
        return TYPE_E_ELEMENTNOTFOUND;
    }
    STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
    STDMETHODIMP OnEnterScript() override { return S_OK; }
    STDMETHODIMP OnLeaveScript() override { return S_OK; }

private:
    ScriptEngine::ErrorHandler m_onError;
};

} // namespace

ScriptEngine::ScriptEngine(ErrorHandler onError)
{
    CLSID jscript{};
    if (FAILED(CLSIDFromProgID(L"JScript", &jscript))
        || FAILED(
            CoCreateInstance(jscript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript, m_engine.put_void())))
        return;
    m_parser = ComQuery<IActiveScriptParse>(m_engine.get());
    m_parser->InitNew();
    m_engine->SetScriptSite(ComPtr(new ScriptSite(std::move(onError))).get());
    m_engine->SetScriptState(SCRIPTSTATE_CONNECTED);
    m_engine->GetScriptDispatch(nullptr, m_globals.put());
}

ScriptEngine::~ScriptEngine()
{
    m_globals.reset();
    if (m_engine)
        m_engine->Close();
}

void ScriptEngine::SetGlobal(const wchar_t* name, IDispatch* object)
{
    const auto globals = ComQuery<IDispatchEx>(m_globals.get());
    DISPID member = DISPID_UNKNOWN;
    if (!globals || FAILED(globals->GetDispID(CComVariant(name).bstrVal, fdexNameEnsure, &member)))
        return;
    CComVariant value = ObjectValue(object);
    DISPID role = DISPID_PROPERTYPUT;
    DISPPARAMS arguments{.rgvarg = &value, .rgdispidNamedArgs = &role, .cArgs = 1, .cNamedArgs = 1};
    globals->InvokeEx(member, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr,
                      nullptr);
}

void ScriptEngine::Run(const std::wstring& code)
{
    if (m_parser)
        m_parser->ParseScriptText(code.c_str(), nullptr, nullptr, nullptr, 0, 0, SCRIPTTEXT_ISVISIBLE,
                                  nullptr, nullptr);
}

#include "framework/dispatch.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// What a failed call says of its failure. Nobody reads it, but its strings are ours to free.
struct ExceptionRecord : EXCEPINFO
{
    ExceptionRecord() : EXCEPINFO{} {}
    ExceptionRecord(const ExceptionRecord&) = delete;
    ExceptionRecord& operator=(const ExceptionRecord&) = delete;

    ~ExceptionRecord()
    {
        for (BSTR text : {bstrSource, bstrDescription, bstrHelpFile})
            SysFreeString(text);
    }
};

} // namespace

VARIANT* DispatchArguments::Find(UINT position) const
{
    // The list runs from the last argument to the first.
    return position < Count() ? &m_parameters.rgvarg[Count() - 1 - position] : nullptr;
}

CString DispatchArguments::Text(UINT position) const
{
    VARIANT* argument = Find(position);
    CComVariant text;
    if (!argument || FAILED(VariantChangeType(&text, argument, 0, VT_BSTR)))
        return {};
    return text.Text().value_or(CString());
}

IDispatch* DispatchArguments::Object(UINT position) const
{
    const VARIANT* argument = Find(position);
    return argument && argument->vt == VT_DISPATCH ? argument->pdispVal : nullptr;
}

void DispatchArguments::SetFlag(UINT position, bool value) const
{
    VARIANT* argument = Find(position);
    if (argument && argument->vt == (VT_BYREF | VT_BOOL) && argument->pboolVal)
        *argument->pboolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

HRESULT CDispatchObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CDispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    return AnswerNothing(info, DISP_E_BADINDEX);
}

HRESULT CDispatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* members)
{
    if (!names || !members || count == 0)
        return E_INVALIDARG;
    // Further names are those of arguments, and no method here has named ones.
    std::fill_n(members, count, DISPID_UNKNOWN);
    members[0] = FindMethod(names[0]);
    return count == 1 && members[0] != DISPID_UNKNOWN ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CDispatchObject::Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO*, UINT*)
{
    if (!(kind & DISPATCH_METHOD))
        return DISP_E_MEMBERNOTFOUND;
    if (!parameters)
        return E_INVALIDARG;

    // A method may run a message loop, in which the caller can let go of this object.
    const ComPtr<IDispatch> self(this);
    try {
        CComVariant value;
        const HRESULT outcome = CallMethod(member, DispatchArguments(*parameters), value);
        if (SUCCEEDED(outcome) && result)
            *result = value.Detach();
        return outcome;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

std::optional<DISPID> FindDispatchMember(IDispatch* object, const CString& name)
{
    auto* text = const_cast<LPOLESTR>(name.GetString());
    DISPID member = DISPID_UNKNOWN;
    if (!object || FAILED(object->GetIDsOfNames(IID_NULL, &text, 1, LOCALE_SYSTEM_DEFAULT, &member)))
        return std::nullopt;
    return member;
}

std::optional<CComVariant> InvokeByName(IDispatch* object, const CString& name, WORD kind,
                                        const CStringArray& arguments)
{
    const std::optional<DISPID> member = FindDispatchMember(object, name);
    if (!member)
        return std::nullopt;

    std::vector<CComVariant> lastFirst(arguments.rbegin(), arguments.rend());
    DISPPARAMS parameters{.rgvarg = lastFirst.data(), .cArgs = lastFirst.size()};
    CComVariant result;
    ExceptionRecord exception;
    UINT badArgument = 0;
    if (FAILED(object->Invoke(*member, IID_NULL, LOCALE_NEUTRAL, kind, &parameters, &result, &exception,
                              &badArgument)))
        return std::nullopt;
    return result;
}

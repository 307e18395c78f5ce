#pragma once

#include "framework/com_object.h"
#include "framework/text.h"
#include "framework/variant.h"

#include <optional>

// Calls by name or by number through IDispatch, in both directions.

// The arguments of an incoming call, counted from the left as its caller wrote them.
class DispatchArguments
{
public:
    explicit DispatchArguments(const DISPPARAMS& parameters) : m_parameters(parameters) {}

    UINT Count() const { return m_parameters.cArgs; }

    // An argument that is missing, or cannot be had in the form asked for, is empty or null.
    CString Text(UINT position) const;
    IDispatch* Object(UINT position) const;
    // Answers through an argument that refers to a VARIANT_BOOL.
    void SetFlag(UINT position, bool value) const;

private:
    VARIANT* Find(UINT position) const;

    const DISPPARAMS& m_parameters;
};

// An object that has methods only, and no type information.
class CDispatchObject : public ComObject<IDispatch>
{
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale,
                               DISPID* members) override;
    STDMETHODIMP Invoke(DISPID member, REFIID reserved, LCID locale, WORD kind, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override;

protected:
    // DISPID_UNKNOWN for a name that the object does not have.
    virtual DISPID FindMethod(const wchar_t* /*name*/) const noexcept { return DISPID_UNKNOWN; }
    // An exception reaches the caller as a failed call.
    virtual HRESULT CallMethod(DISPID method, const DispatchArguments& arguments, CComVariant& result) = 0;
};

// Nothing when there is no object or it has no such member.
std::optional<DISPID> FindDispatchMember(IDispatch* object, const CString& name);

// `kind` is DISPATCH_METHOD or DISPATCH_PROPERTYGET. Nothing when the member is missing or the call fails.
std::optional<CComVariant> InvokeByName(IDispatch* object, const CString& name, WORD kind,
                                        const CStringArray& arguments = {});

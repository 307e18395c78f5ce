#include "framework/variant.h"

#include <new>

CComVariant::CComVariant(int number) : CComVariant()
{
    lVal = number;
    vt = VT_I4;
}

CComVariant::CComVariant(const CString& text) : CComVariant()
{
    bstrVal = SysAllocStringLen(text, text.GetLength());
    if (!bstrVal)
        throw std::bad_alloc();
    vt = VT_BSTR;
}

std::optional<CString> CComVariant::Text() const
{
    if (vt != VT_BSTR)
        return std::nullopt;
    return CString(std::wstring_view(bstrVal, SysStringLen(bstrVal)));
}

#include "detailpage/external_object.h"

#include "detailpage/browser_mgr.h"

#include <cwchar>

namespace {

constexpr DISPID kDispatchFun = 1;

enum DispatchFunArgument : UINT
{
    kModule,
    kAction,
    kData,
    kArgumentCount,
};

} // namespace

DISPID CExternalObject::FindMethod(const wchar_t* name) const noexcept
{
    return _wcsicmp(name, L"DispatchFun") == 0 ? kDispatchFun : DISPID_UNKNOWN;
}

HRESULT CExternalObject::CallMethod(DISPID method, const DispatchArguments& arguments, CComVariant& result)
{
    if (method != kDispatchFun)
        return DISP_E_MEMBERNOTFOUND;
    if (arguments.Count() != kArgumentCount)
        return DISP_E_BADPARAMCOUNT;
    result = CComVariant(CBrowserMgr::GetInstance().CallHandler(
        m_hHandlerKey, arguments.Text(kModule), arguments.Text(kAction), arguments.Text(kData)));
    return S_OK;
}

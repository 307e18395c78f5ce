#pragma once

#include "framework/dispatch.h"

// What a page sees as window.external: the one method DispatchFun(module, action, data). A script can
// hold on to it for longer than the view lives, so it knows only the key of the view's handler.
class CExternalObject : public CDispatchObject
{
public:
    explicit CExternalObject(HWND handlerKey) : m_hHandlerKey(handlerKey) {}

private:
    DISPID FindMethod(const wchar_t* name) const noexcept override;
    HRESULT CallMethod(DISPID method, const DispatchArguments& arguments, CComVariant& result) override;

    const HWND m_hHandlerKey;
};

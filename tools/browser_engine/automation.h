#pragma once

#include "framework/variant.h"

// No object gives the script's null.
inline CComVariant ObjectValue(IDispatch* object)
{
    CComVariant value;
    value.vt = object ? VT_DISPATCH : VT_NULL;
    value.pdispVal = object;
    if (object)
        object->AddRef();
    return value;
}

// For a callee that may read and change the value, but must not free it.
inline VARIANT ByReference(CComVariant& value)
{
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &value;
    return reference;
}

#pragma once

#include "framework/text.h"

#include <windows.h>

#include <oleauto.h>

#include <optional>
#include <utility>

// A VARIANT that frees what it holds. It adds no field, so an array of these is an array of VARIANTs.
class CComVariant : public VARIANT
{
public:
    CComVariant() : VARIANT{} {}
    explicit CComVariant(int number);
    // Throws std::bad_alloc when the string cannot be allocated.
    explicit CComVariant(const CString& text);
    CComVariant(CComVariant&& other) noexcept : VARIANT(other.Detach()) {}
    ~CComVariant() { VariantClear(this); }

    CComVariant& operator=(CComVariant&& other) noexcept
    {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    // Hands the value, and the duty to free it, to the caller.
    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }

    // Nothing when the value is no string.
    std::optional<CString> Text() const;
};

static_assert(sizeof(CComVariant) == sizeof(VARIANT));

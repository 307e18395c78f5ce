#pragma once

#include "framework/com_ptr.h"

#include <oleidl.h>

#include <type_traits>

// Gives an object that implements `Interfaces` its IUnknown. It lives on the heap and starts without a
// reference: ComPtr<Object>(new Object) takes the first.
template <typename First, typename... Others>
class ComObject : public First, public Others...
{
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID id, void** result) override
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        const bool found = Offer<IUnknown>(static_cast<First*>(this), id, result)
                           || OfferWithBases<First>(id, result)
                           || (OfferWithBases<Others>(id, result) || ...);
        return found ? S_OK : E_NOINTERFACE;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_references); }

    STDMETHODIMP_(ULONG) Release() override
    {
        const LONG left = InterlockedDecrement(&m_references);
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

    // Answers the query with `object` when it asks for `Interface`.
    template <typename Interface>
    static bool Offer(Interface* object, REFIID id, void** result)
    {
        if (id != __uuidof(Interface))
            return false;
        object->AddRef();
        *result = object;
        return true;
    }

private:
    template <typename Interface>
    bool OfferWithBases(REFIID id, void** result)
    {
        Interface* object = this;
        return Offer<Interface>(object, id, result) || OfferBase<IOleWindow>(object, id, result)
               || OfferBase<IOleInPlaceUIWindow>(object, id, result);
    }

    template <typename Base, typename Interface>
    static bool OfferBase(Interface* object, REFIID id, void** result)
    {
        if constexpr (std::is_base_of_v<Base, Interface>)
            return Offer<Base>(object, id, result);
        else
            return false;
    }

    LONG m_references = 0;
};

// Clears the out argument of a COM call that has nothing to hand back.
template <typename Value>
HRESULT AnswerNothing(Value** out, HRESULT answer)
{
    if (out)
        *out = nullptr;
    return answer;
}

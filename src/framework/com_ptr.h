#pragma once

#include <windows.h>

#include <objbase.h>

#include <utility>

// Holds one reference to a COM object.
template <typename Interface>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.release()) {}
    ~ComPtr() { reset(); }

    // Adds a reference of its own.
    explicit ComPtr(Interface* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }

    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    explicit operator bool() const { return m_object != nullptr; }
    Interface* operator->() const { return m_object; }
    Interface* get() const { return m_object; }
    Interface* release() { return std::exchange(m_object, nullptr); }

    void reset()
    {
        if (Interface* object = release())
            object->Release();
    }

    // For calls that hand the reference back through an argument.
    Interface** put()
    {
        reset();
        return &m_object;
    }

    void** put_void() { return reinterpret_cast<void**>(put()); }

private:
    Interface* m_object = nullptr;
};

// Another interface of the object; empty when there is no object or it lacks the interface.
template <typename Interface>
ComPtr<Interface> ComQuery(IUnknown* object)
{
    ComPtr<Interface> result;
    if (object)
        object->QueryInterface(__uuidof(Interface), result.put_void());
    return result;
}

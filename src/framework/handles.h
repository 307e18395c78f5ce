#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

// Owns a handle, which `Closer` releases. Windows reports failure with null or with -1, depending on
// the call; both give an empty owner.
template <typename Handle, typename Closer>
class UniqueResource
{
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle handle) { reset(handle); }
    UniqueResource(UniqueResource&& other) noexcept : m_handle(other.release()) {}
    ~UniqueResource() { reset(); }

    UniqueResource& operator=(UniqueResource&& other) noexcept
    {
        reset(other.release());
        return *this;
    }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle get() const { return m_handle; }
    Handle release() { return std::exchange(m_handle, nullptr); }

    void reset(Handle handle = nullptr)
    {
        if (m_handle)
            Closer{}(m_handle);
        m_handle = reinterpret_cast<std::intptr_t>(handle) == -1 ? nullptr : handle;
    }

    // For calls that hand the handle back through an argument.
    Handle* put()
    {
        reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

namespace closers {

struct Kernel
{
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

struct Find
{
    void operator()(HANDLE search) const { FindClose(search); }
};

struct Key
{
    void operator()(HKEY key) const { RegCloseKey(key); }
};

struct Global
{
    void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};

struct GdiObject
{
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

struct DeviceContext
{
    void operator()(HDC context) const { DeleteDC(context); }
};

struct Icon
{
    void operator()(HICON icon) const { DestroyIcon(icon); }
};

} // namespace closers

using UniqueHandle = UniqueResource<HANDLE, closers::Kernel>;
using UniqueFile = UniqueHandle;
using UniqueFind = UniqueResource<HANDLE, closers::Find>;
using UniqueKey = UniqueResource<HKEY, closers::Key>;
using UniqueGlobal = UniqueResource<HGLOBAL, closers::Global>;
using UniqueFont = UniqueResource<HFONT, closers::GdiObject>;
using UniqueBitmap = UniqueResource<HBITMAP, closers::GdiObject>;
using UniqueBrush = UniqueResource<HBRUSH, closers::GdiObject>;
using UniqueDC = UniqueResource<HDC, closers::DeviceContext>;
using UniqueIcon = UniqueResource<HICON, closers::Icon>;

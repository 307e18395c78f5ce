#pragma once

#include "framework/handles.h"
#include "framework/text.h"

#include <cstddef>
#include <span>

// A named mapping of the paging file, and this process's view of it.
class SharedMemoryBlock
{
public:
    static constexpr int kSize = 4096;

    enum class Access
    {
        CreateOrOpen,
        OpenExisting,
    };

    // Throws std::runtime_error when the mapping cannot be had.
    SharedMemoryBlock(const CString& name, Access access);

    bool alreadyExisted() const { return m_alreadyExisted; }
    std::span<std::byte> bytes() const { return {static_cast<std::byte*>(m_view.get()), kSize}; }

private:
    struct Unmap
    {
        void operator()(void* view) const { UnmapViewOfFile(view); }
    };

    UniqueHandle m_mapping;
    UniqueResource<void*, Unmap> m_view;
    bool m_alreadyExisted = true;
};

#pragma once

#include "core/views.h"

#include <cstddef>

// A growable run of bytes, which may also hold UTF-16 text. When memory is short, an operation answers
// false and leaves the buffer as it was.
class CQN_ByteBuffer
{
public:
    CQN_ByteBuffer() = default;
    CQN_ByteBuffer(const CQN_ByteBuffer&) = delete;
    CQN_ByteBuffer& operator=(const CQN_ByteBuffer&) = delete;
    ~CQN_ByteBuffer();

    std::size_t GetSize() const { return m_size; }
    std::size_t GetCapacity() const { return m_capacity; }
    CQN_NarrowView Bytes() const { return {m_data, m_size}; }
    CQN_WideView Units() const
    {
        return {reinterpret_cast<const wchar_t*>(m_data), m_size / sizeof(wchar_t)};
    }

    // Makes room for that many more bytes.
    bool EnsureSpace(std::size_t count) { return count <= m_capacity - m_size || Grow(count); }
    // Null bytes take the room without filling it.
    bool AppendBytes(const void* bytes, std::size_t count);
    bool Append(CQN_NarrowView text) { return AppendBytes(text.data(), text.size()); }
    bool Append(CQN_WideView text) { return AppendBytes(text.data(), text.size() * sizeof(wchar_t)); }
    bool Append(wchar_t unit) { return AppendBytes(&unit, sizeof unit); }

    // For writing in place: EnsureSpace, write at End, then Commit the number of bytes written.
    void* End() { return m_data + m_size; }
    void Commit(std::size_t count) { m_size += count; }

    // Keeps the memory for the next use.
    void Clear() { m_size = 0; }

private:
    bool Grow(std::size_t count);

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

#include "core/byte_buffer.h"

#include "core/memory.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr std::size_t kSmallestStep = 128;

} // namespace

CQN_ByteBuffer::~CQN_ByteBuffer()
{
    QN_MemFree(m_data);
}

bool CQN_ByteBuffer::AppendBytes(const void* bytes, std::size_t count)
{
    if (!EnsureSpace(count) || !m_data)
        return false;
    if (bytes)
        std::copy_n(static_cast<const char*>(bytes), count, m_data + m_size);
    Commit(count);
    return true;
}

bool CQN_ByteBuffer::Grow(std::size_t count)
{
    const std::uint64_t step = std::max(m_capacity / 4, kSmallestStep);
    const std::uint64_t capacity = (step - 1 + m_size + count) / step * step;
    void* data = capacity <= INT_MAX ? QN_MemRealloc(m_data, capacity, 1) : nullptr;
    if (!data)
        return false;
    m_data = static_cast<char*>(data);
    m_capacity = capacity;
    return true;
}

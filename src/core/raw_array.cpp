#include "core/raw_array.h"

#include "core/memory.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kMaxBytes = 0x10000000;
constexpr int kFallbackUnitSize = 4;

} // namespace

CQN_RawArray::CQN_RawArray(int unitSize)
    : m_unitSize(unitSize > 0 && unitSize <= kMaxBytes ? unitSize : kFallbackUnitSize)
{
}

CQN_RawArray::~CQN_RawArray()
{
    QN_MemFree(m_data);
}

bool CQN_RawArray::SetSize(int size, int growStep)
{
    const bool possible = size >= 0 && size <= MaxSize();
    if (possible && growStep >= 0)
        m_growStep = std::min(growStep, MaxSize());
    if (!possible || size == 0) {
        QN_MemFree(std::exchange(m_data, nullptr));
        m_size = m_capacity = 0;
        return possible;
    }

    if (size > m_capacity) {
        const int step = m_growStep != 0 ? m_growStep : std::max(m_size / 2, 1);
        const int capacity = m_data ? std::clamp(m_capacity + step, size, MaxSize()) : size;
        void* data = QN_MemRealloc(m_data, capacity, m_unitSize);
        if (!data)
            return false;
        m_data = static_cast<std::byte*>(data);
        m_capacity = capacity;
    }
    if (size > m_size)
        std::fill(UnitAt(m_size), UnitAt(size), std::byte{});
    m_size = size;
    return true;
}

void* CQN_RawArray::GetAt(int index) const
{
    return index >= 0 && index < m_size ? UnitAt(index) : nullptr;
}

void* CQN_RawArray::InsertSpaceAt(int index, int count)
{
    const int oldSize = m_size;
    const int kept = std::max(index, oldSize);
    // The limit is tested here, since SetSize would answer an impossible size by dropping the content.
    if (index < 0 || count <= 0 || count > MaxSize() - kept || !SetSize(kept + count))
        return nullptr;

    if (index < oldSize) {
        std::copy_backward(UnitAt(index), UnitAt(oldSize), UnitAt(m_size));
        std::fill(UnitAt(index), UnitAt(index + count), std::byte{});
    }
    return UnitAt(index);
}

bool CQN_RawArray::Assign(const CQN_RawArray& other)
{
    if (!SetSize(other.m_size))
        return false;
    std::copy_n(other.m_data, m_size * std::min(m_unitSize, other.m_unitSize), m_data);
    return true;
}

int CQN_RawArray::MaxSize() const
{
    return kMaxBytes / m_unitSize;
}

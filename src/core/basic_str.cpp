#include "core/basic_str.h"

#include "core/memory.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace {

// Both rules grow by about a half, which keeps a series of appends linear.
template <typename Char>
std::uint64_t GrownCapacity(const CQN_StringData& old, std::uint64_t added)
{
    if constexpr (std::is_same_v<Char, char>) {
        return old.length + std::max<std::uint64_t>(old.length / 2, added);
    } else {
        std::uint64_t capacity = std::max(old.capacity, 2);
        do {
            capacity += capacity / 2;
        } while (capacity < old.length + added);
        return capacity;
    }
}

} // namespace

template <typename Char>
CQN_BasicStr<Char>::CQN_BasicStr(const CQN_BasicStr& other) noexcept : m_data(other.m_data)
{
    if (m_data)
        ++m_data->references;
}

template <typename Char>
void CQN_BasicStr<Char>::Empty()
{
    CQN_StringData* data = std::exchange(m_data, nullptr);
    if (data && --data->references <= 0)
        QN_MemFree(data);
}

template <typename Char>
void CQN_BasicStr<Char>::AssignView(TextView text)
{
    if (!text.empty() && OwnsRoomFor(text.size())) {
        // The text may be a piece of this very string.
        std::char_traits<Char>::move(Characters(m_data), text.data(), text.size());
        SetLength(text.size());
    } else {
        Rebuild(text.size(), text);
    }
}

template <typename Char>
Char* CQN_BasicStr<Char>::GetBuffer(int capacity)
{
    capacity = std::max(capacity, GetLength());
    if (!OwnsRoomFor(capacity))
        Rebuild(capacity, View());
    return m_data ? Characters(m_data) : nullptr;
}

template <typename Char>
void CQN_BasicStr<Char>::ReleaseBuffer(int length)
{
    const Char* buffer = GetBuffer(0);
    if (!buffer)
        return;

    const Char* end = buffer + m_data->capacity;
    length = length < 0 ? std::find(buffer, end, kTerminator) - buffer : std::min(length, m_data->capacity);
    if (length == 0)
        Empty();
    else
        SetLength(length);
}

template <typename Char>
bool CQN_BasicStr<Char>::OwnsRoomFor(std::uint64_t length) const
{
    return m_data && m_data->references == 1 && length <= static_cast<std::uint64_t>(m_data->capacity);
}

template <typename Char>
void CQN_BasicStr<Char>::SetLength(int length)
{
    m_data->length = length;
    Characters(m_data)[length] = kTerminator;
}

// Moves to a new block that holds `head` and `tail`. The old block goes last, since they may lie in it.
template <typename Char>
void CQN_BasicStr<Char>::Rebuild(std::uint64_t capacity, TextView head, TextView tail)
{
    const std::uint64_t size = sizeof(CQN_StringData) + (capacity + 1) * sizeof(Char);
    CQN_BasicStr rebuilt;
    if (capacity > 0 && size <= INT_MAX)
        rebuilt.m_data = static_cast<CQN_StringData*>(QN_MemAlloc(size, 1));
    if (rebuilt.m_data) {
        *rebuilt.m_data = {.references = 1, .capacity = static_cast<int>(capacity)};
        std::ranges::copy(tail, std::ranges::copy(head, Characters(rebuilt.m_data)).out);
        rebuilt.SetLength(head.size() + tail.size());
    }
    std::swap(m_data, rebuilt.m_data);
}

template <typename Char>
void CQN_BasicStr<Char>::ConcatInPlace(std::size_t count, const Char* characters)
{
    if (count == 0)
        return;

    const std::uint64_t length = std::uint64_t{count} + GetLength();
    if (OwnsRoomFor(length)) {
        std::copy_n(characters, count, Characters(m_data) + GetLength());
        SetLength(length);
    } else {
        Rebuild(m_data ? GrownCapacity<Char>(*m_data, count) : count, View(), TextView(characters, count));
    }
}

template class CQN_BasicStr<char>;
template class CQN_BasicStr<wchar_t>;

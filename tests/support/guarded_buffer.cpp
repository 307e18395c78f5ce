#include "support/guarded_buffer.h"

#include <windows.h>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {

constexpr std::size_t kPageSize = 4096;

} // namespace

GuardedBuffer::GuardedBuffer(std::size_t capacity)
    : m_capacity((capacity / kPageSize + 1) * kPageSize),
      m_pages(static_cast<char*>(VirtualAlloc(nullptr, m_capacity + kPageSize, MEM_RESERVE, PAGE_NOACCESS)))
{
    if (!m_pages || !VirtualAlloc(m_pages, m_capacity, MEM_COMMIT, PAGE_READWRITE))
        throw std::bad_alloc();
}

GuardedBuffer::~GuardedBuffer()
{
    VirtualFree(m_pages, 0, MEM_RELEASE);
}

std::span<char> GuardedBuffer::Place(std::string_view bytes)
{
    if (bytes.size() > m_capacity)
        throw std::length_error("the guarded buffer is too small");
    const std::span<char> place = std::span(m_pages, m_capacity).last(bytes.size());
    std::ranges::copy(bytes, place.begin());
    return place;
}

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// Memory that ends at a no-access page, so that code which reads or writes one byte too far crashes
// the test at once.
class GuardedBuffer
{
public:
    explicit GuardedBuffer(std::size_t capacity);
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;
    ~GuardedBuffer();

    // A copy of the bytes whose last one lies just before that page. It replaces the previous copy.
    std::span<char> Place(std::string_view bytes);

private:
    std::size_t m_capacity;
    char* m_pages;
};

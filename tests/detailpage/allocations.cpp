/*
 * Replaces the global operator new and delete with malloc and free plus an atomic count, which a
 * test can compare before and after some work.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_live = 0;

} // namespace

long LiveAllocations()
{
    return g_live;
}

void* operator new(std::size_t size)
{
    void* block = std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    ++g_live;
    return block;
}

void operator delete(void* block) noexcept
{
    if (block)
        --g_live;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

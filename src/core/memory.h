#pragma once

#include <cstddef>

// The routines that really allocate.
struct CQN_SystemTable
{
    void* (*allocate)(std::size_t size);
    void* (*reallocate)(void* block, std::size_t size);
    void (*free)(void* block);
};

// All memory of the core library comes from here. The library never throws: when memory is short, it
// answers null, false or an empty string.
struct CQN_MemManager
{
    CQN_SystemTable system;
};

extern CQN_MemManager g_memManager;

// These answer null for a size of zero or of 2 GB and more. No flag has an effect, since there is no
// handler to call when memory is short.
void* QN_MemAlloc(std::size_t count, std::size_t unitSize, int flags = 0);
void* QN_MemRealloc(void* block, std::size_t count, std::size_t unitSize, int flags = 0);
void QN_MemFree(void* block, int flags = 0);

// Deriving from this sends a class's `new` to the manager, where it answers null instead of throwing.
class CQN_Object
{
public:
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* object) noexcept;
};

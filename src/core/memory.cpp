#include "core/memory.h"

#include <climits>
#include <cstdlib>

namespace {

bool IsAllowedSize(std::size_t count, std::size_t unitSize)
{
    return count != 0 && unitSize != 0 && count <= INT_MAX / unitSize;
}

} // namespace

// Other globals allocate while they are built, so this one must need no constructor.
constinit CQN_MemManager g_memManager{{
    .allocate = [](std::size_t size) { return std::malloc(size); },
    .reallocate = [](void* block, std::size_t size) { return std::realloc(block, size); },
    .free = [](void* block) { std::free(block); },
}};

void* QN_MemAlloc(std::size_t count, std::size_t unitSize, int)
{
    return IsAllowedSize(count, unitSize) ? g_memManager.system.allocate(count * unitSize) : nullptr;
}

void* QN_MemRealloc(void* block, std::size_t count, std::size_t unitSize, int flags)
{
    if (!block)
        return QN_MemAlloc(count, unitSize, flags);
    return IsAllowedSize(count, unitSize) ? g_memManager.system.reallocate(block, count * unitSize) : nullptr;
}

void QN_MemFree(void* block, int)
{
    if (block)
        g_memManager.system.free(block);
}

void* CQN_Object::operator new(std::size_t size) noexcept
{
    return g_memManager.system.allocate(size);
}

void CQN_Object::operator delete(void* object) noexcept
{
    QN_MemFree(object);
}

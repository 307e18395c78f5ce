#pragma once

#include "core/memory.h"

// Watches the core library's allocations for as long as it lives, and can make one of them fail.
class HeapProbe
{
public:
    HeapProbe() : m_original(g_memManager.system)
    {
        s_current = this;
        g_memManager.system = {Allocate, Reallocate, Free};
    }
    HeapProbe(const HeapProbe&) = delete;
    HeapProbe& operator=(const HeapProbe&) = delete;
    ~HeapProbe()
    {
        g_memManager.system = m_original;
        s_current = nullptr;
    }

    // Lets that many requests succeed and refuses the one after them.
    void FailAfter(int requests) { m_refused = m_requests + requests; }
    void StopFailing() { m_refused = -1; }
    bool HasFailed() const { return m_refused >= 0 && m_requests > m_refused; }

    int Requests() const { return m_requests; }
    int LiveBlocks() const { return m_liveBlocks; }

private:
    static bool Grant() { return s_current->m_requests++ != s_current->m_refused; }

    static void* Allocate(std::size_t size)
    {
        if (!Grant())
            return nullptr;
        ++s_current->m_liveBlocks;
        return s_current->m_original.allocate(size);
    }

    static void* Reallocate(void* block, std::size_t size)
    {
        return Grant() ? s_current->m_original.reallocate(block, size) : nullptr;
    }

    static void Free(void* block)
    {
        --s_current->m_liveBlocks;
        s_current->m_original.free(block);
    }

    static inline HeapProbe* s_current = nullptr;

    CQN_SystemTable m_original;
    int m_requests = 0;
    int m_refused = -1;
    int m_liveBlocks = 0;
};

#pragma once

#include "framework/handles.h"

#include <atomic>
#include <chrono>
#include <mutex>

// Both locks are recursive, and are taken with std::scoped_lock or std::unique_lock.

class CCriticalSection
{
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }

    void lock() { EnterCriticalSection(&m_section); }
    void unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

// For a lock that may be held across a request or a prompt: the window's thread can wait its turn for
// a moment and give up, which a critical section does not allow. Like a critical section, and unlike
// a mutex, it stays taken when its holder is terminated, so nobody meets that holder's half-done work.
class CTimedLock
{
public:
    CTimedLock();

    void lock();
    bool try_lock_for(std::chrono::milliseconds patience);
    void unlock();

private:
    bool Acquire(DWORD timeout);

    UniqueHandle m_free;
    std::atomic<DWORD> m_holder = 0;
    int m_depth = 0;
};

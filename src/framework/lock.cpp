#include "framework/lock.h"

CTimedLock::CTimedLock() : m_free(CreateSemaphoreW(nullptr, 1, 1, nullptr)) {}

void CTimedLock::lock()
{
    Acquire(INFINITE);
}

bool CTimedLock::try_lock_for(std::chrono::milliseconds patience)
{
    return Acquire(static_cast<DWORD>(patience.count()));
}

void CTimedLock::unlock()
{
    if (--m_depth > 0)
        return;
    m_holder = 0;
    ReleaseSemaphore(m_free.get(), 1, nullptr);
}

bool CTimedLock::Acquire(DWORD timeout)
{
    if (m_holder != GetCurrentThreadId()) {
        if (WaitForSingleObject(m_free.get(), timeout) != WAIT_OBJECT_0)
            return false;
        m_holder = GetCurrentThreadId();
    }
    ++m_depth;
    return true;
}

#include "tracking/thread_pool.h"

#include <climits>
#include <malloc.h>
#include <process.h>

namespace {

constexpr DWORD kStopPatienceMs = 300;

// A thread that is terminated inside the allocator takes the heap's lock with it, and the next
// allocation of any other thread hangs. So it is first stopped at a moment when it has no such lock.
void TerminateOutsideHeaps(HANDLE thread)
{
    const HANDLE heaps[] = {reinterpret_cast<HANDLE>(_get_heap_handle()), GetProcessHeap()};
    for (const HANDLE heap : heaps)
        HeapLock(heap);

    // Suspending is only a request. Reading the registers waits until it has been met.
    SuspendThread(thread);
    CONTEXT registers{.ContextFlags = CONTEXT_CONTROL};
    GetThreadContext(thread, &registers);

    for (const HANDLE heap : heaps)
        HeapUnlock(heap);
    TerminateThread(thread, 0);
}

} // namespace

CThreadPoolManager::CThreadPoolManager() : m_wakeUps(CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr))
{
    for (UniqueHandle& worker : m_workers)
        worker.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, WorkerThread, this, 0, nullptr)));
}

CThreadPoolManager::~CThreadPoolManager()
{
    // All are told before the first is waited for, so that none starts another task meanwhile.
    {
        const std::scoped_lock lock(m_queueLock);
        m_queue.clear();
    }
    ReleaseSemaphore(m_wakeUps.get(), kThreadCount, nullptr);

    for (const UniqueHandle& worker : m_workers) {
        if (worker && WaitForSingleObject(worker.get(), kStopPatienceMs) == WAIT_TIMEOUT)
            TerminateOutsideHeaps(worker.get());
    }
}

void CThreadPoolManager::AddTask(std::unique_ptr<CTask> task)
{
    const std::scoped_lock lock(m_queueLock);
    m_queue.push_back(std::move(task));
    ReleaseSemaphore(m_wakeUps.get(), 1, nullptr);
}

unsigned __stdcall CThreadPoolManager::WorkerThread(void* pool)
{
    while (const std::unique_ptr<CTask> task = static_cast<CThreadPoolManager*>(pool)->TakeTask()) {
        try {
            task->Run();
        } catch (...) {
            // A task that runs out of memory is lost, but its worker is not.
        }
    }
    return 0;
}

std::unique_ptr<CTask> CThreadPoolManager::TakeTask()
{
    WaitForSingleObject(m_wakeUps.get(), INFINITE);

    // There is one wake-up for each task, so only the pool's end finds the queue empty.
    const std::scoped_lock lock(m_queueLock);
    if (m_queue.empty())
        return nullptr;
    std::unique_ptr<CTask> task = std::move(m_queue.front());
    m_queue.pop_front();
    return task;
}

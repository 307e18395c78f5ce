#pragma once

#include "framework/handles.h"
#include "framework/lock.h"
#include "tracking/task.h"

#include <array>
#include <deque>
#include <memory>

// A fixed number of workers that run tasks, the oldest first.
class CThreadPoolManager
{
public:
    static constexpr int kThreadCount = 10;

    CThreadPoolManager();
    CThreadPoolManager(const CThreadPoolManager&) = delete;
    CThreadPoolManager& operator=(const CThreadPoolManager&) = delete;
    // Drops the tasks that have not begun, and terminates a worker that does not finish its task in a
    // moment. That worker's locks stay taken, so this is for the end of the program only.
    ~CThreadPoolManager();

    void AddTask(std::unique_ptr<CTask> task);

private:
    static unsigned __stdcall WorkerThread(void* pool);
    // Waits for the next task. Null means that the worker is to end.
    std::unique_ptr<CTask> TakeTask();

    CCriticalSection m_queueLock;
    std::deque<std::unique_ptr<CTask>> m_queue;
    // A semaphore, raised once for each task and, at the end, once for each worker.
    UniqueHandle m_wakeUps;
    std::array<UniqueHandle, kThreadCount> m_workers;
};

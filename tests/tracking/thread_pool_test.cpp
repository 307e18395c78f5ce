#include "tracking/thread_pool.h"

#include "support/wait.h"
#include "tracking/status_list.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

constexpr int kWorkers = CThreadPoolManager::kThreadCount;

class FunctionTask : public CTask
{
public:
    explicit FunctionTask(std::function<void()> work) : CTask({}), m_work(std::move(work)) {}
    void Run() override { m_work(); }

private:
    std::function<void()> m_work;
};

void Add(CThreadPoolManager& pool, std::function<void()> work)
{
    pool.AddTask(std::make_unique<FunctionTask>(std::move(work)));
}

TEST(ThreadPool, RunsTenTasksAtOnceAndTheOthersOldestFirst)
{
    const UniqueHandle gate{CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr)};
    std::atomic<int> started = 0;
    std::atomic<int> latest = 0;
    CThreadPoolManager pool;
    for (int number = 1; number <= kWorkers + 2; ++number) {
        Add(pool, [&, number] {
            latest = number;
            ++started;
            WaitForSingleObject(gate.get(), INFINITE);
        });
    }

    ASSERT_TRUE(WaitUntil([&] { return started >= kWorkers; }));
    EXPECT_LE(latest, kWorkers);
    for (const int next : {kWorkers + 1, kWorkers + 2}) {
        ReleaseSemaphore(gate.get(), 1, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return started >= next; }));
        EXPECT_EQ(latest, next);
    }
    ReleaseSemaphore(gate.get(), kWorkers, nullptr);
}

TEST(ThreadPool, ATaskThatThrowsCostsNoWorker)
{
    std::atomic<bool> ran = false;
    CThreadPoolManager pool;
    for (int i = 0; i < kWorkers; ++i)
        Add(pool, [] { throw std::bad_alloc(); });
    Add(pool, [&] { ran = true; });

    EXPECT_TRUE(WaitUntil([&] { return ran.load(); }));
}

TEST(ThreadPool, WaitingTasksAreDeletedUnrunBeforeAnyWorkerIsWaitedFor)
{
    const UniqueHandle dropped{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::atomic<int> started = 0;
    std::atomic<int> finished = 0;
    {
        CThreadPoolManager pool;
        for (int i = 0; i < kWorkers; ++i) {
            Add(pool, [&] {
                ++started;
                WaitForSingleObject(dropped.get(), INFINITE);
                ++finished;
            });
        }
        // The deletion of the one waiting task is what lets the others finish.
        Add(pool, [&, signal = std::shared_ptr<void>(dropped.get(), SetEvent)] { ++started; });
        ASSERT_TRUE(WaitUntil([&] { return started == kWorkers; }));
    }
    EXPECT_EQ(started, kWorkers);
    EXPECT_GT(finished, 0);
}

// Ends the program as the main window does, while workers are stuck where it hurts most.
[[noreturn]] void ShutDownOverStuckWorkers()
{
    constexpr int kAllocatingWorkers = 3;
    std::atomic<int> stuck = 0;
    {
        CThreadPoolManager pool;
        Add(pool, [&] {
            g_csReviewStatus.lock();
            ++stuck;
            Sleep(INFINITE);
        });
        for (int i = 0; i < kAllocatingWorkers; ++i) {
            Add(pool, [&] {
                for (++stuck; stuck > 0;) {
                    void* volatile block = std::malloc(MAX_PATH);
                    std::free(block);
                }
            });
        }
        if (!WaitUntil([&] { return stuck == 1 + kAllocatingWorkers; }))
            std::exit(EXIT_FAILURE);
    }
    ClearReviewStatusList();
    std::exit(EXIT_SUCCESS);
}

// In a process of its own, since the lock stays taken.
TEST(ThreadPool, TheProgramEndsCleanlyAfterWorkersWereTerminated)
{
    EXPECT_EXIT(ShutDownOverStuckWorkers(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace

#include "ui/status_work_queue.h"

#include "net/request_lock.h"
#include "support/wait.h"
#include "tracking/status_list.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using Needs = StatusWorkQueue::Needs;

// Holds a lock on another thread for a scope, as a worker that is stuck does.
class HeldElsewhere
{
public:
    explicit HeldElsewhere(CTimedLock& lock)
        : m_holder([&] {
              const std::scoped_lock held(lock);
              m_taken.set_value();
              m_release.get_future().wait();
          })
    {
        m_taken.get_future().wait();
    }

    ~HeldElsewhere() { m_release.set_value(); }

private:
    std::promise<void> m_taken;
    std::promise<void> m_release;
    std::jthread m_holder;
};

} // namespace

class WorkQueue : public testing::Test
{
protected:
    WorkQueue() { m_queue.Open(); }

    void Add(char mark, Needs needs = Needs::Nothing)
    {
        m_queue.Add([this, mark] { m_done += mark; }, needs);
    }

    bool Drain()
    {
        return WaitUntil([this] { return !m_queue.RunReady(); });
    }

    StatusWorkQueue m_queue;
    std::string m_done;
};

TEST_F(WorkQueue, WorkAskedForInsideAPieceFollowsIt)
{
    m_queue.Add(
        [this] {
            Add('b');
            m_queue.RunReady();
            m_done += 'a';
        },
        Needs::Nothing);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m_done, "ab");
}

TEST_F(WorkQueue, GivesUpOnAHeldStatusListAndComesBack)
{
    Add('a');
    {
        const HeldElsewhere stuck(g_csReviewStatus);
        EXPECT_TRUE(m_queue.RunReady());
        EXPECT_EQ(m_done, "");
    }
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m_done, "a");
}

TEST_F(WorkQueue, AStuckRequestHoldsUpOnlyWhatSendsRequests)
{
    Add('a', Needs::RequestLock);
    Add('b');
    {
        const HeldElsewhere stuck(RequestLock());
        ASSERT_TRUE(WaitUntil([this] { return m_queue.RunReady() && m_done == "b"; }));
    }
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m_done, "ba");
}

TEST_F(WorkQueue, StopsWhenClosedByAPiece)
{
    m_queue.Add([this] { m_queue.Close(); }, Needs::Nothing);
    Add('a');
    ASSERT_TRUE(Drain());
    EXPECT_EQ(m_done, "");
}

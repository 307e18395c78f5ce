#include "ui/status_work_queue.h"

#include "net/request_lock.h"
#include "tracking/status_list.h"

namespace {

using namespace std::chrono_literals;

// Long enough for every worker to take its turn at reading the host's file.
constexpr auto kStatusListPatience = 250ms;
constexpr auto kRequestPatience = 50ms;
// After this long the user's input comes before the rest of a backlog.
constexpr auto kTimeSlice = 100ms;

bool IsMenuOpen()
{
    GUITHREADINFO thread{.cbSize = sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
}

class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }

private:
    bool& m_flag;
};

} // namespace

void StatusWorkQueue::Add(std::function<void()> work, Needs needs)
{
    m_pieces.push_back({std::move(work), needs});
}

bool StatusWorkQueue::RunReady()
{
    if (m_running)
        return false;
    const ScopedFlag running(m_running);

    const auto end = std::chrono::steady_clock::now() + kTimeSlice;
    bool requestsBusy = false;
    // By position, because a piece that is running may add others.
    for (std::size_t next = 0; m_open && next < m_pieces.size() && std::chrono::steady_clock::now() < end;) {
        const Needs needs = m_pieces[next].needs;
        if ((needs == Needs::RequestLock && requestsBusy) || (needs == Needs::NoOpenMenu && IsMenuOpen())) {
            ++next;
            continue;
        }

        const std::unique_lock statusList(g_csReviewStatus, kStatusListPatience);
        if (!statusList)
            break;
        std::unique_lock requests(RequestLock(), std::defer_lock);
        if (needs == Needs::RequestLock && !requests.try_lock_for(kRequestPatience)) {
            requestsBusy = true;
            continue;
        }

        const std::function<void()> work = std::move(m_pieces[next].work);
        m_pieces.erase(m_pieces.begin() + next);
        try {
            work();
        } catch (const std::bad_alloc&) {
            // This piece is lost, but those behind it must not be.
        }
    }
    return m_open && !m_pieces.empty();
}

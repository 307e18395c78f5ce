#include "tracking/track_task.h"

#include "framework/application.h"
#include "framework/file.h"
#include "framework/window.h"
#include "net/request_lock.h"
#include "servers/review_servers.h"
#include "share_provider/network_share.h"
#include "support/prompts.h"
#include "support/scripted_server.h"
#include "support/wait.h"
#include "tracking/recount.h"
#include "tracking/status_list.h"
#include "tracking/thread_pool.h"
#include "tracking_fixture.h"

#include <map>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// How many arrays this thread has made and not freed.
thread_local int t_liveArrays = 0;

bool IsTaken(CTimedLock& lock)
{
    return !std::unique_lock(lock, std::chrono::milliseconds::zero());
}

// Stands for the main window, and notes the checks that report back.
class Receiver : public CWnd
{
public:
    Receiver()
    {
        const CreationScope binding(*this);
        SetAppMainWindow(
            CreateWindowW(L"Static", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    }

    ~Receiver() override
    {
        SetAppMainWindow(nullptr);
        DestroyWindow();
    }

    [[nodiscard]] bool WaitFor(std::size_t count) const
    {
        return WaitUntil([&] { return keys.size() >= count; });
    }

    CStringArray keys;
    std::function<void()> onTimer;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER)
            onTimer();
        if (message != WM_USER_TASK_DONE)
            return CWnd::WindowProc(message, wParam, lParam);
        keys.push_back(TakeTaskKey(wParam));
        return 0;
    }
};

class TrackTask : public TrackingTest
{
protected:
    void Queue(const CString& id) { m_pool.AddTask(std::make_unique<CTrackTask>(id)); }

    SampleReview WebReview(const CString& id, int comments) const
    {
        const SampleReview review = JoinedReview(id, L"SharePoint", m_servers.HttpOrigin() + L"/" + id);
        m_servers.MakeWebFolder(id);
        m_servers.PutWebFile(id, FeedFileName(kAnn), FeedXml(review, {.email = kAnn, .comments = comments}));
        return review;
    }

    const ReviewServers m_servers;
    Receiver m_window;
    CThreadPoolManager m_pool;
};

TEST_F(TrackTask, ReportsAnyKeyButTheEmptyOneCutToTheBuffer)
{
    CTrackTask(L"").Run();
    CTrackTask(L"not listed").Run();
    CTrackTask(std::wstring(300, L'x')).Run();

    ASSERT_TRUE(m_window.WaitFor(2));
    EXPECT_THAT(m_window.keys, ElementsAre(L"not listed", CString(std::wstring(259, L'x'))));
}

TEST_F(TrackTask, FreesTheKeyWhenThereIsNoWindowToTakeIt)
{
    const int before = t_liveArrays;
    CTrackTask(L"delivered").Run();
    EXPECT_EQ(t_liveArrays, before + 1);
    ASSERT_TRUE(m_window.WaitFor(1));

    m_window.DestroyWindow();
    CTrackTask(L"window destroyed").Run();
    SetAppMainWindow(nullptr);
    CTrackTask(L"no window").Run();
    EXPECT_EQ(t_liveArrays, before);
}

TEST_F(TrackTask, AResultFindsItsReviewInAListThatWasRebuiltDuringTheProbe)
{
    std::vector<SampleReview> afterwards;
    const ScriptedServer server([&](const std::string&) {
        Load(afterwards);
        return HttpReply(403);
    });
    const SampleReview probed = JoinedReview(L"probed", L"SharePoint", server.Origin());
    const SampleReview other = JoinedReview(L"other", L"SharePoint");

    Load({probed, other});
    afterwards = {other, probed};
    EXPECT_EQ(Check(L"probed"), ErrorSignIn);
    EXPECT_EQ(FindReviewStatus(L"other")->errorKind, ErrorNotChecked);

    afterwards = {other};
    CTrackTask(L"probed").Run();
    EXPECT_TRUE(m_window.WaitFor(1));
    EXPECT_EQ(FindReviewStatus(L"other")->errorKind, ErrorNotChecked);
}

TEST_F(TrackTask, AWorkersPromptCanBeAnsweredWhileTheMainThreadWaitsForThatWorker)
{
    Load({JoinedReview(L"untrusted", L"SharePoint", m_servers.HttpsOrigin()), WebReview(L"waiting", 2)});
    ASSERT_EQ(Check(L"waiting"), ErrorNone);

    // The user takes until the main thread is inside its recount, where it needs the worker's request
    // lock. That thread handles no message from here until the recount has ended.
    const PromptAnswerer user([] { return FindCertificateQuestion(); },
                              [](HWND question) {
                                  EXPECT_TRUE(WaitUntil([] { return IsTaken(g_csReviewStatus); }));
                                  PressPromptButton(question, IDNO);
                              });
    Queue(L"untrusted");
    const auto deadline = std::chrono::steady_clock::now() + kTestDeadline;
    while (!IsTaken(RequestLock()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();

    EXPECT_EQ(GetReviewStatus(L"waiting", /*recount=*/true).totalComments, 2);
    EXPECT_EQ(user.Count(), 1);
    ASSERT_TRUE(m_window.WaitFor(1));
    EXPECT_EQ(GetReviewStatus(L"untrusted", /*recount=*/false).errorKind, ErrorSignIn);
}

TEST_F(TrackTask, ARecountSurvivesAReloadDuringItsOwnPrompt)
{
    const SampleReview untrusted = JoinedReview(L"untrusted", L"SharePoint", m_servers.HttpsOrigin());
    Load({untrusted});
    FindReviewStatus(L"untrusted")->errorKind = ErrorNone;
    m_window.onTimer = [&] { Load({JoinedReview(L"other", L"SharePoint"), untrusted}); };
    const PromptAnswerer user([] { return FindCertificateQuestion(); },
                              [](HWND question) {
                                  SendMessageW(AppMainWindow(), WM_TIMER, 0, 0);
                                  PressPromptButton(question, IDNO);
                              });

    EXPECT_EQ(GetReviewStatus(L"untrusted", /*recount=*/true).reviewers.size(), 3u);
    ASSERT_EQ(g_reviewStatusList.size(), 2u);
    EXPECT_EQ(g_reviewStatusList[0].errorKind, ErrorNotChecked);
    EXPECT_EQ(g_reviewStatusList[1].errorKind, ErrorSignIn);
}

TEST_F(TrackTask, TenWorkersLoseNoResultWhileTheMainThreadReloadsAndRecounts)
{
    const NetworkShare share(L"files", L"busy");
    std::vector<SampleReview> reviews;
    std::map<CString, std::pair<ReviewErrorKind, int>> expected;
    for (int comments = 1; comments <= 8; ++comments) {
        const CString number = std::to_wstring(comments);
        reviews.push_back(WebReview(L"web" + number, comments));
        expected[reviews.back().reviewID] = {ErrorNone, comments};

        reviews.push_back(
            JoinedReview(L"open" + number, L"NetworkFolder", share.AddFolder(L"open" + number)));
        WriteFeed(reviews.back().commentSource, reviews.back(), {.email = kAnn, .comments = comments});
        expected[reviews.back().reviewID] = {ErrorNone, comments};

        reviews.push_back(
            JoinedReview(L"shut" + number, L"NetworkFolder", share.AddFolder(L"shut" + number)));
        share.SetAnswer(reviews.back().commentSource, ERROR_LOGON_FAILURE);
        expected[reviews.back().reviewID] = {ErrorSignIn, 0};
    }
    Load(reviews);
    const CStringArray temporaryFiles = FindFileNames(TempFolder() + L"*");

    // A reload forgets results by design, so the first round only has to report every check.
    for (const bool reloading : {true, false}) {
        m_window.keys.clear();
        for (const SampleReview& review : reviews)
            Queue(review.reviewID);

        for (std::size_t done = 0; done < reviews.size(); ++done) {
            ASSERT_TRUE(m_window.WaitFor(done + 1));
            const CString id = m_window.keys[done];
            const ReviewStatusRecord record = GetReviewStatus(id, /*recount=*/true);
            if (reloading)
                ReloadReviewStatusList();
            else
                EXPECT_EQ(std::pair(record.errorKind, record.totalComments), expected.at(id))
                    << id.GetString();
        }
        EXPECT_EQ(std::set(m_window.keys.begin(), m_window.keys.end()).size(), reviews.size());
    }

    EXPECT_EQ(FindFileNames(TempFolder() + L"*"), temporaryFiles);
    for (const SampleReview& review : reviews)
        EXPECT_THAT(FindFileNames(m_servers.WebFolderPath(review.reviewID) + L"com.*"), IsEmpty());
}

} // namespace

void* operator new[](std::size_t size)
{
    ++t_liveArrays;
    return operator new(size);
}

void operator delete[](void* array) noexcept
{
    t_liveArrays -= array != nullptr;
    operator delete(array);
}

void operator delete[](void* array, std::size_t) noexcept
{
    operator delete[](array);
}

#include "servers/review_servers.h"
#include "support/prompts.h"
#include "support/scripted_server.h"
#include "support/wait.h"
#include "tracking/recount.h"
#include "tracking/server_check.h"
#include "tracking/status_list.h"
#include "tracking_fixture.h"

#include <atomic>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

ScriptedReply Grant(const std::string& token)
{
    return HttpReply(200, R"({"ret": "0", "data": ")" + token + R"("})");
}

class CloudReview : public TrackingTest
{
protected:
    void UseService(const ScriptedServer& server)
    {
        m_cloud.m_cloudApiUrls = {.guest_login = server.Origin() + L"/login",
                                  .get_review_list = server.Origin() + L"/list"};
    }

    SampleReview m_review = JoinedReview(L"r", L"QuenorCloud", L"cloud/r");
};

TEST_F(CloudReview, FindsTheServiceLogsInAndCountsItsList)
{
    const ReviewServers servers;
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);
    servers.PutCloudReviewList(L"r", R"({"ret": "0", "data": [
        {"email": "SALES@example.org", "notations": [{"item": "mine"}]},
        {"email": "Ann@example.org", "displayName": "Ann", "userTitle": "Editor", "updateTime": 12,
         "notations": [{"item": "a"}, {"item": "gone", "delFlag": 1}, {"item": "b"}]},
        {"email": "carl@example.org", "notations": []}]})");
    m_host.WriteLocalFeed(m_review, {.email = kUser, .comments = 4});
    Load({m_review, JoinedReview(L"unknown", L"QuenorCloud")});

    // The settings are asked for again until they have been had.
    EXPECT_EQ(Check(L"r"), ErrorNoResponse);
    servers.WriteCloudSettings();
    const ReviewStatusRecord record = CheckAndRecount(L"r");
    ReviewServers::RemoveCloudSettings();

    EXPECT_EQ(record.errorKind, ErrorNone);
    EXPECT_EQ(record.cloudToken, servers.CloudToken());
    ASSERT_THAT(Roster(record), ElementsAre("sales@example.org 4", "Ann@example.org 2", "carl@example.org 0",
                                            "bob@example.org"));
    const ReviewerEntry& ann = record.reviewers[1];
    EXPECT_THAT((CStringArray{ann.displayName, ann.title, ann.lastUpdate}),
                ElementsAre(L"Ann", L"Editor", L"12.000000"));
    EXPECT_EQ(record.totalComments, 6);
    EXPECT_EQ(record.activeReviewers, 3);

    EXPECT_EQ(CheckAndRecount(L"unknown").errorKind, ErrorFilesMissing);
}

TEST_F(CloudReview, AListThatFailsOrLacksTheInitiatorIsAnError)
{
    const struct
    {
        ScriptedReply reply;
        ReviewErrorKind joined, sent;
    } cases[] = {
        {HttpReply(200, R"({"ret": "0", "data": []})"), ErrorFilesMissing, ErrorNone},
        {HttpReply(200, R"({"ret": "1"})"), ErrorFilesMissing, ErrorNoResponse},
        {HttpReply(200, R"({"ret": "0", "data": [)"), ErrorNoResponse, ErrorNoResponse},
        {HttpReply(500), ErrorNoResponse, ErrorNoResponse},
    };
    Load({m_review, {.reviewID = L"sent", .type = L"QuenorCloud", .from = kUser}});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.reply.pieces.front());
        const ScriptedServer server(
            [&](const std::string& request) { return request.starts_with("POST") ? Grant("t") : row.reply; });
        UseService(server);

        const ReviewStatusRecord record = CheckAndRecount(L"r");
        EXPECT_EQ(record.errorKind, row.joined);
        EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "ann@example.org", "bob@example.org"));
        EXPECT_EQ(CheckAndRecount(L"sent").errorKind, row.sent);
    }
}

TEST_F(CloudReview, OfflineOrWithoutAnAddressTheServiceIsNotAsked)
{
    const ScriptedServer server(std::vector{Grant("t")});
    UseService(server);
    Load({m_review});

    SetComputerOnline(false);
    EXPECT_EQ(CheckAndRecount(L"r").errorKind, ErrorOffline);

    SetComputerOnline(true);
    m_app.SetUserEmail(L"");
    const ReviewStatusRecord record = CheckAndRecount(L"r");
    EXPECT_EQ(record.errorKind, ErrorNoResponse);
    EXPECT_THAT(Roster(record), ElementsAre("ann@example.org", "sales@example.org", "bob@example.org"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(CloudReview, OnlyARealTokenIsCached)
{
    const ScriptedServer server({HttpReply(500), Grant(""), Grant("first"), Grant("second")});
    UseService(server);

    EXPECT_EQ(m_cloud.GetCloudAccessToken(kAnn), L"");
    EXPECT_EQ(m_cloud.GetCloudAccessToken(kAnn), L"");
    EXPECT_EQ(m_cloud.GetCloudAccessToken(kAnn), L"first");
    EXPECT_EQ(m_cloud.GetCloudAccessToken(L"ANN@example.org"), L"first");
    EXPECT_THAT(server.Requests(), SizeIs(3));
    EXPECT_EQ(m_cloud.GetCloudAccessToken(kBob), L"second");
}

TEST_F(CloudReview, ACheckReadsTheAddressOnlyOnceItHasTheLock)
{
    const ScriptedServer server(std::vector{Grant("t")});
    UseService(server);
    Load({m_review});

    std::unique_lock lock(g_csReviewStatus);
    std::atomic<bool> started = false;
    std::jthread worker([&] {
        started = true;
        CheckReviewServer(L"r");
    });
    EXPECT_TRUE(WaitUntil([&] { return started.load(); }));
    m_app.SetUserEmail(kCarl);
    lock.unlock();
    worker.join();

    EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("carl@example.org")));
}

} // namespace

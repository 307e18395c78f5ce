#include "env/host_environment.h"
#include "framework/file.h"
#include "share_provider/network_share.h"
#include "support/files.h"
#include "tracking/recount.h"
#include "tracking/review_info.h"
#include "tracking/status_list.h"
#include "tracking_fixture.h"

using testing::ElementsAre;

namespace {

class NetworkFolder : public TrackingTest
{
protected:
    void PutFeed(const SampleFeed& feed) const { WriteFeed(m_folder, m_review, feed); }

    ReviewStatusRecord Recount() const
    {
        Load({m_review});
        return CheckAndRecount(m_review.reviewID);
    }

    const NetworkShare m_share{L"files", L"reviews"};
    const CString m_folder = m_share.AddFolder(L"Plan \u00e9");
    SampleReview m_review = JoinedReview(L"r", L"NetworkFolder", m_folder);
};

TEST_F(NetworkFolder, CountsParticipantsAndWhoeverElseHasAFeed)
{
    m_review.cc = L"BOB@example.org;dora@example.org";
    m_review.addedCc = L"eve@mail.at.example.org";
    m_review.numReviewers = 4;
    PutFeed(
        {.email = kAnn, .displayName = L"Ann", .title = L"Editor", .lastBuildDate = L"today", .comments = 2});
    PutFeed({.email = L"BOB@example.org", .comments = 3});
    PutFeed({.email = kCarl, .comments = 1});
    PutFeed({.email = m_review.addedCc, .comments = 4});
    PutFeed({.email = kUser, .comments = 100});
    m_host.WriteLocalFeed(m_review, {.email = kUser, .comments = 5});
    m_share.AddFolder(L"Plan \u00e9\\folder.at.example.org.xml");

    const ReviewStatusRecord record = Recount();
    EXPECT_EQ(record.errorKind, ErrorNone);
    ASSERT_THAT(Roster(record),
                ElementsAre("sales@example.org 5", "ann@example.org 2", "bob@example.org 3",
                            "dora@example.org", "eve@mail.at.example.org 4", "carl@example.org 1"));
    const ReviewerEntry& ann = record.reviewers[1];
    EXPECT_THAT((CStringArray{ann.displayName, ann.title, ann.lastUpdate}),
                ElementsAre(L"Ann", L"Editor", L"today"));
    EXPECT_EQ(record.totalComments, 15);
    EXPECT_EQ(record.newComments, 0);
    EXPECT_EQ(record.activeReviewers, 5);
    EXPECT_EQ(record.newReviewers, 2);

    m_review.numReviewers = 9;
    m_host.WriteReviews({m_review});
    const ReviewStatusRecord again = GetReviewStatus(L"r", /*recount=*/true);
    EXPECT_EQ(again.totalComments, 15);
    EXPECT_EQ(again.newReviewers, 0);
}

TEST_F(NetworkFolder, OnlySignedCommentsAreTheUsersOwnButAllCountInTheTotal)
{
    PutFeed({.email = kAnn});
    WriteTestFile(GetCollabDataFolder() + L"LocalSyncData\\Plan \u00e9\\sales.at.example.org.xml", R"xml(<r>
        <reviewInfo><reviewer><email>sales@example.org</email></reviewer></reviewInfo>
        <item><c title="Me (SALES@example.org)"/></item><item><c title="(presales@example.org)"/></item><item/>
    </r>)xml");

    const ReviewStatusRecord record = Recount();
    EXPECT_EQ(Roster(record).at(0), "sales@example.org 1");
    EXPECT_EQ(record.totalComments, 3);
}

TEST_F(NetworkFolder, AUserWhoWasNotInvitedIsListedOnlyWithAFeed)
{
    m_review.to = kBob;
    PutFeed({.email = kAnn});
    EXPECT_THAT(Roster(Recount()), ElementsAre("ann@example.org 0", "bob@example.org"));

    PutFeed({.email = kUser});
    EXPECT_THAT(Roster(Recount()), ElementsAre("sales@example.org", "ann@example.org 0", "bob@example.org"));
}

TEST_F(NetworkFolder, WithoutTheInitiatorsFeedNoLaterOneIsRead)
{
    PutFeed({.email = kBob, .comments = 3});
    const auto expectMissing = [this] {
        const ReviewStatusRecord record = Recount();
        EXPECT_EQ(record.errorKind, ErrorFilesMissing);
        EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "ann@example.org", "bob@example.org"));
    };
    expectMissing();

    const std::string feed = FeedXml(m_review, {.email = kAnn, .comments = 2});
    const CString path = m_folder + L"\\" + FeedFileName(kAnn);
    WriteTestFile(path, feed.substr(0, feed.rfind("<item")));
    expectMissing();

    CFile writer;
    ASSERT_TRUE(writer.Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS) && writer.Write(feed));
    expectMissing();

    writer.Close();
    EXPECT_EQ(CheckAndRecount(L"r").errorKind, ErrorNone);
}

TEST_F(NetworkFolder, AFailedCheckIsKeptAndNoFeedIsRead)
{
    PutFeed({.email = kAnn, .comments = 2});
    PutFeed({.email = kCarl, .comments = 1});
    const struct
    {
        bool online;
        DWORD answer;
        ReviewErrorKind kind;
    } cases[] = {
        {true, ERROR_INVALID_PASSWORD, ErrorSignIn},
        {true, ERROR_LOGON_FAILURE, ErrorSignIn},
        {true, ERROR_ACCESS_DENIED, ErrorNoResponse},
        {false, NO_ERROR, ErrorOffline},
    };
    for (const auto& [online, answer, kind] : cases) {
        SetComputerOnline(online);
        m_share.SetAnswer(m_folder, answer);
        const ReviewStatusRecord record = Recount();
        EXPECT_EQ(record.errorKind, kind) << answer;
        EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "ann@example.org", "bob@example.org"));
    }
}

TEST_F(NetworkFolder, AServerThatDoesNotExistGivesNoResponse)
{
    m_review.commentSource = LR"(\\nowhere\reviews)";
    EXPECT_EQ(Recount().errorKind, ErrorNoResponse);
}

TEST_F(NetworkFolder, AfterAConflictOfCredentialsTheInteractiveAttemptDecides)
{
    Load({m_review});
    for (const auto& [answer, kind] : {std::pair{NO_ERROR, ErrorNone}, {ERROR_LOGON_FAILURE, ErrorSignIn}}) {
        m_share.SetAnswer(m_folder, ERROR_SESSION_CREDENTIAL_CONFLICT);
        SetShareSignInResult(answer);
        EXPECT_EQ(Check(L"r"), kind);
    }
}

TEST_F(NetworkFolder, ACopyKeepsItsCommentsAliveAndNoLonger)
{
    PutFeed({.email = kAnn, .displayName = L"Ann", .comments = 2});
    ReviewStatusRecord copy = Recount();
    const std::weak_ptr<const CReviewInfo> data = copy.reviewers.at(1).reviewData;

    GetReviewStatus(L"r", /*recount=*/true);
    ReloadReviewStatusList();
    ASSERT_FALSE(data.expired());
    const CXML_Node& comment = *copy.reviewers[1].comments.at(1);
    EXPECT_EQ(comment.TagView(), "annots");
    EXPECT_EQ(CommentAttribute(comment, "title"), L"Ann (ann@example.org)");

    copy = {};
    EXPECT_TRUE(data.expired());
}

} // namespace

#include "tracking_fixture.h"

#include "env/utf8.h"
#include "tracking/recount.h"
#include "tracking/server_check.h"
#include "tracking/status_list.h"

SampleReview JoinedReview(const CString& id, const CString& type, const CString& source)
{
    return {.reviewID = id,
            .type = type,
            .commentSource = source,
            .from = kAnn,
            .to = CString(kUser) + L";" + kBob};
}

std::vector<std::string> Roster(const ReviewStatusRecord& record)
{
    std::vector<std::string> lines;
    for (const ReviewerEntry& entry : record.reviewers)
        lines.push_back(ToUtf8(entry.email) + (entry.active ? " " + std::to_string(entry.commentCount) : ""));
    return lines;
}

TrackingTest::TrackingTest()
{
    SetComputerOnline(true);
    m_app.SetUserEmail(kUser);
}

TrackingTest::~TrackingTest()
{
    ClearReviewStatusList();
}

void TrackingTest::Load(const std::vector<SampleReview>& reviews) const
{
    m_host.WriteReviews(reviews);
    ReloadReviewStatusList();
}

ReviewErrorKind TrackingTest::Check(const CString& id)
{
    CheckReviewServer(id);
    return GetReviewStatus(id, /*recount=*/false).errorKind;
}

ReviewStatusRecord TrackingTest::CheckAndRecount(const CString& id)
{
    CheckReviewServer(id);
    return GetReviewStatus(id, /*recount=*/true);
}

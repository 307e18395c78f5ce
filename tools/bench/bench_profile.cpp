/*
 * Sets up the host's data for a measurement and makes the reviews and feeds that go into it. A
 * measure first creates a BenchProfile, then asks it for reviews, and writes the feeds into the
 * folders that SentReview has added to the share.
 */
#include "bench/bench_profile.h"

#include "env/address_lists.h"
#include "tracking/review_status.h"

BenchProfile::BenchProfile()
{
    // Set before EraseHostProfile is called, which takes it as its argument.
    m_bHostIsEditor = true;
    m_strUserEmail = kUser;
    // A run that was cut short leaves its folders, which would show in the tree.
    EraseHostProfile(m_bHostIsEditor);
    // Comes after the erasing, which could otherwise remove the address again.
    m_host.SetUserEmail(kUser);
}

BenchProfile::~BenchProfile()
{
    // Runs while the share and the sample profile still exist, since members are destroyed after
    // this body.
    EraseHostProfile(m_bHostIsEditor);
}

SampleReview BenchProfile::SentReview(const CString& name, int reviewers) const
{
    constexpr std::chrono::days kReviewPeriod{14};
    CString recipients;
    for (int number = 1; number <= reviewers; ++number)
        recipients += L"reviewer" + std::to_wstring(number) + L"@example.com;";

    return {.reviewID = name,
            .type = ServerType::kNetworkFolder,
            .pathName = CString(L"C:\\Documents\\") + name + L".pdf",
            .commentServer = m_share.Path(),
            .commentSource = m_share.AddFolder(name),
            .sentDate = SampleStamp(),
            .deadDate = SampleStamp(kReviewPeriod),
            .from = kUser,
            .to = recipients.TrimRight(L';'),
            .isInitiator = true,
            // The user counts too.
            .numReviewers = reviewers + 1};
}

std::vector<SampleFeed> FeedsOf(const SampleReview& review, int commentsEach)
{
    CStringArray recipients;
    // Takes apart the list that SentReview joined, so the feeds follow the order of the
    // recipients.
    SplitList(review.to, recipients);
    std::vector<SampleFeed> feeds;
    for (const CString& address : recipients)
        feeds.push_back({address, L"A Reviewer", L"Editor", SampleStamp(), commentsEach});
    return feeds;
}

void WriteFeeds(const SampleReview& review, int commentsEach)
{
    for (const SampleFeed& feed : FeedsOf(review, commentsEach))
        WriteFeed(review.commentSource, review, feed);
}

CString CountText(int total)
{
    // A total of 30 gives "0 / 30".
    return L"0 / " + std::to_wstring(total);
}

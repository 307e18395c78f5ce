#pragma once

#include "env/app_state.h"
#include "sample_host/data/sample_profile.h"
#include "share_provider/network_share.h"

inline constexpr wchar_t kUser[] = L"pat@example.com";

// The host's data that a measure works on, and the application state with which this process reads it.
// The data is removed at the end of the scope.
class BenchProfile : public AppState
{
public:
    BenchProfile();
    ~BenchProfile();

    // A network review that the user has sent to so many people. Its id and its label are the name.
    SampleReview SentReview(const CString& name, int reviewers) const;
    void WriteReviews(const std::vector<SampleReview>& reviews) const { m_host.WriteReviews(reviews); }

private:
    // First, because it refuses to exist outside a Wine prefix, where the data may be somebody's own.
    NetworkShare m_share{L"bench", L"reviews"};
    SampleProfile m_host{/*editor=*/true};
};

// One feed for each of the review's recipients.
std::vector<SampleFeed> FeedsOf(const SampleReview& review, int commentsEach);
// Puts those into the review's network folder.
void WriteFeeds(const SampleReview& review, int commentsEach);

// How the lists and the detail page show a count of which nothing is new.
CString CountText(int total);

#pragma once

#include "e2e/app_test.h"
#include "servers/review_servers.h"
#include "share_provider/network_share.h"

inline constexpr wchar_t kNoResponseText[] = L"Quenor did not get a response from the server.";

// The fixture of the end-to-end tests that need review servers.
class ServerTest : public AppTest
{
protected:
    void SetUp() override;

    // These put a review, which SentReview or JoinedReview has made, on a server together with the feeds
    // of the other reviewers.
    SampleReview InNetworkFolder(SampleReview review, const std::vector<SampleFeed>& feeds = {}) const;
    SampleReview InWebFolder(SampleReview review, const std::vector<SampleFeed>& feeds = {}) const;
    SampleReview InCloud(SampleReview review, const std::vector<SampleFeed>& feeds = {}) const;
    // A web folder on a server of the test's own.
    static SampleReview AtOrigin(SampleReview review, const CString& origin);

    const NetworkShare m_share{L"office", L"reviews"};
    const ReviewServers m_servers;
};

// Matches a CString that holds the text.
MATCHER_P(Shows, text, (negation ? "does not show " : "shows ") + testing::PrintToString(CString(text)))
{
    return arg.Find(CString(text).View()) >= 0;
}

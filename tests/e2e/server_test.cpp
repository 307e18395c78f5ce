/*
 * Puts sample reviews on the test servers and returns them changed so that the program looks for
 * them there. Each helper takes the review by value and sets its type and comment source; the
 * caller must use the returned copy, as its own stays as it was. Feeds are stored under the
 * review's ID, so two reviews on one server need different IDs.
 */
#include "e2e/server_test.h"

#include "e2e/online.h"
#include "env/json_text.h"
#include "sample_host/data/sample_profile.h"

#include <json/json.h>

void ServerTest::SetUp()
{
    // A fatal failure here keeps the test body from running.
    ASSERT_TRUE(IsOnline());
    m_servers.WriteCloudSettings();
}

SampleReview ServerTest::InNetworkFolder(SampleReview review, const std::vector<SampleFeed>& feeds) const
{
    review.type = L"NetworkFolder";
    review.commentSource = m_share.AddFolder(review.reviewID);
    for (const SampleFeed& feed : feeds)
        WriteFeed(review.commentSource, review, feed);
    return review;
}

SampleReview ServerTest::InWebFolder(SampleReview review, const std::vector<SampleFeed>& feeds) const
{
    review = AtOrigin(review, m_servers.HttpOrigin());
    m_servers.MakeWebFolder(review.reviewID);
    for (const SampleFeed& feed : feeds)
        m_servers.PutWebFile(review.reviewID, FeedFileName(feed.email), FeedXml(review, feed));
    return review;
}

SampleReview ServerTest::InCloud(SampleReview review, const std::vector<SampleFeed>& feeds) const
{
    review.type = L"QuenorCloud";
    review.commentSource = L"cloud/" + review.reviewID;

    Json::Value list;
    list["ret"] = "0";
    list["data"] = Json::arrayValue;
    for (const SampleFeed& feed : feeds) {
        Json::Value& person = list["data"].append(Json::objectValue);
        person["email"] = JsonFromWide(feed.email);
        person["displayName"] = JsonFromWide(feed.displayName);
        person["userTitle"] = JsonFromWide(feed.title);
        // Indexing makes the array grow as needed; a feed without comments gets no "notations" at
        // all.
        for (int comment = 0; comment < feed.comments; ++comment)
            person["notations"][comment]["item"] = "A comment";
    }
    m_servers.PutCloudReviewList(review.reviewID, Json::FastWriter().write(list));
    return review;
}

// Only points the review at the address and creates nothing there, which lets tests use an origin
// where nobody answers.
SampleReview ServerTest::AtOrigin(SampleReview review, const CString& origin)
{
    review.type = L"SharePoint";
    review.commentSource = origin + L"/" + review.reviewID;
    return review;
}

/*
 * Builds the demo's reviews from the stories, writes them to the host's profile, and puts the
 * reviewers' comments where each story says they are kept. The constructor takes one story at a
 * time: it makes the review, lets Publish add the server and upload the feeds, and then stores the
 * user's own feed locally. The reviews are written together at the end, when they are complete.
 * BlankProfile erases the profile before and after all this.
 */
#include "demo/scene.h"

#include "env/address_lists.h"
#include "env/json_text.h"
#include "tracking/review_status.h"

#include <json/json.h>

namespace {

constexpr wchar_t kDocumentFolder[] = LR"(C:\Users\Pat\Documents\)";
constexpr wchar_t kDeadShare[] = LR"(\\warehouse\reviews)";
constexpr wchar_t kCloseOfBusiness[] = L"1700";

void EraseProfile()
{
    EraseHostProfile(/*editor=*/true);
    ReviewServers::RemoveCloudSettings();
}

// Keeps the date part of the sample stamp and puts the given time over its end. With "0942", the
// last four characters give way, so the time must be as long as the one it replaces.
CString StampOn(std::chrono::days fromToday, const CString& time)
{
    const CString stamp = SampleStamp(fromToday);
    return stamp.Left(stamp.GetLength() - time.GetLength()) + time;
}

// No reviewers give an empty text, as for the cc of a story without optional ones.
CString AddressesOf(const std::vector<Reviewer>& reviewers)
{
    CString addresses;
    for (const Reviewer& reviewer : reviewers)
        addresses = MergeLists(addresses, reviewer.person.email);
    return addresses;
}

// Leaves the server fields for Publish to fill in. The host is told of fewer reviewers than there
// are, so that the rest count as new: the annual report has five people and one new reviewer,
// which makes numReviewers 4.
SampleReview ReviewOf(const Story& story)
{
    return {.reviewID = story.id,
            .pathName = CString(kDocumentFolder) + story.document + L".pdf",
            .sentDate = StampOn(-story.sentAgo, story.sentAt),
            .deadDate = story.dueIn ? StampOn(*story.dueIn, kCloseOfBusiness) : CString(),
            .from = story.initiator.person.email,
            .to = AddressesOf(story.required),
            .cc = AddressesOf(story.optional),
            .isInitiator = story.IsSent(),
            .folder = story.folder,
            .numReviewers = static_cast<int>(story.Everybody().size()) - story.newReviewers,
            .workstate = story.HasEnded() ? kWorkstateEnded : kWorkstateActive};
}

// Only for reviewers from Story::Active, since value() throws for one who has no comments.
SampleFeed FeedOf(const Reviewer& reviewer)
{
    const Person& person = reviewer.person;
    return {person.email, person.name, person.title, SampleStamp(), reviewer.comments.value()};
}

std::string CloudListOf(const Story& story)
{
    Json::Value reply;
    reply["ret"] = "0";
    for (const auto& [person, comments] : story.Active()) {
        Json::Value& record = reply["data"].append(Json::objectValue);
        record["email"] = JsonFromWide(person.email);
        record["displayName"] = JsonFromWide(person.name);
        record["userTitle"] = JsonFromWide(person.title);
        // Set before the loop, so that a reviewer with zero comments still gets an array, if an
        // empty one.
        record["notations"] = Json::arrayValue;
        for (int count = 0; count < comments; ++count)
            record["notations"].append(Json::objectValue)["item"] = "<text/>";
    }
    return Json::FastWriter().write(reply);
}

} // namespace

// Members are constructed in the order of their declaration, so this runs before m_profile and
// m_servers exist and cannot erase what they write.
Scene::BlankProfile::BlankProfile()
{
    EraseProfile();
}

// Runs after m_servers and m_profile are destroyed, so nothing they write at their end is left. It
// also runs if the body of Scene's constructor throws.
Scene::BlankProfile::~BlankProfile()
{
    EraseProfile();
}

Scene::Scene()
{
    m_servers.WriteCloudSettings();
    m_profile.SetUserEmail(kUser.email);

    std::vector<SampleReview> reviews;
    for (const Story& story : Stories()) {
        // The reference holds only until the next emplace_back, which may move the elements.
        SampleReview& review = reviews.emplace_back(ReviewOf(story));
        Publish(story, review);
        for (const Reviewer& reviewer : story.Active()) {
            // On the dead share, this local copy is the only feed that gets written.
            if (reviewer.IsUser())
                m_profile.WriteLocalFeed(review, FeedOf(reviewer));
        }
    }
    m_profile.WriteReviews(reviews);
}

void Scene::Publish(const Story& story, SampleReview& review) const
{
    const auto placeOn = [&](const CString& type, const CString& server, const CString& separator) {
        review.type = type;
        review.commentServer = server;
        review.commentSource = server + separator + story.id;
    };

    switch (story.server) {
    case Server::Email:
        review.type = ServerType::kEmailReview;
        break;
    case Server::Share:
        placeOn(ServerType::kNetworkFolder, m_share.Path(), L"\\");
        // The feeds go to commentSource, which placeOn must have set by now.
        for (const Reviewer& reviewer : story.Active())
            WriteFeed(review.commentSource, review, FeedOf(reviewer));
        break;
    case Server::DeadShare:
        placeOn(ServerType::kNetworkFolder, kDeadShare, L"\\");
        break;
    case Server::Web:
        placeOn(ServerType::kSharePoint, m_servers.HttpOrigin(), L"/");
        m_servers.MakeWebFolder(story.id);
        for (const Reviewer& reviewer : story.Active())
            m_servers.PutWebFile(story.id, FeedFileName(reviewer.person.email),
                                 FeedXml(review, FeedOf(reviewer)));
        break;
    case Server::Cloud:
        placeOn(ServerType::kQuenorCloud, m_servers.CloudOrigin(), L"/");
        m_servers.PutCloudReviewList(story.id, CloudListOf(story));
        break;
    }
}

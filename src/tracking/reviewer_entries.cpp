/*
 * Builds the list of reviewers for one shared review, from feeds that have been read and from bare
 * addresses. The user's own entry is meant to go in first, followed by those of other feeds. Only
 * then may the own entry be withdrawn, because the removal looks at the front of the list.
 * Participants without an entry come last, since they are found by comparison with what is already
 * listed.
 */
#include "tracking/reviewer_entries.h"

#include "env/host_environment.h"

#include <algorithm>

namespace {

// The host signs a comment with its author's name and, in brackets, address.
int CountCommentsSignedBy(const ReviewerEntry& entry, const CString& address)
{
    const CString signature = (L"(" + address + L")").MakeLower();
    return std::ranges::count_if(entry.comments, [&](const CXML_Node* item) {
        return CommentAttribute(*item, "title").MakeLower().Find(signature.View()) >= 0;
    });
}

} // namespace

ReviewerEntry EntryFromFeed(std::shared_ptr<CReviewInfo> feed)
{
    const std::vector<CXML_Node*>& items = feed->Items();
    for (CXML_Node* item : items)
        item->SetTag("annots");

    // The comments are plain pointers taken from the feed, so the entry keeps the feed itself
    // beside them in reviewData.
    return {
        .email = feed->email,
        .displayName = feed->displayName,
        .title = feed->reviewerTitle,
        .lastUpdate = feed->lastBuildDate,
        .reviewData = feed,
        .comments = {items.begin(), items.end()},
        .active = true,
        .commentCount = static_cast<int>(items.size()),
    };
}

ReviewerEntry EntryWithoutFeed(const CString& address)
{
    return {.email = address, .reviewData = std::make_shared<CReviewInfo>()};
}

void AddOwnReviewerEntry(const CString& commentSource, const CString& userEmail, ReviewerList& reviewers)
{
    if (userEmail.IsEmpty())
        return;

    const auto feed = std::make_shared<CReviewInfo>();
    feed->SetServerPath(commentSource);
    feed->SetUserId(userEmail);
    feed->SetDataFolder(GetCollabDataFolder());
    // A feed that cannot be read still yields an entry, an inactive one, which DropIdleOwnEntry
    // can recognise later.
    if (!feed->ParseFeed(/*useLocalCopy=*/true)) {
        reviewers.push_back(EntryWithoutFeed(userEmail));
        return;
    }

    ReviewerEntry& entry = reviewers.emplace_back(EntryFromFeed(feed));
    // Replaces the count of all items in the feed with the number of those that bear the user's
    // own signature.
    entry.commentCount = CountCommentsSignedBy(entry, userEmail);
}

void DropIdleOwnEntry(ReviewerList& reviewers)
{
    // Entries made from a feed are active, so when the user has no entry and a feed stands in
    // front, nothing is lost.
    if (!reviewers.empty() && !reviewers.front().active)
        reviewers.erase(reviewers.begin());
}

void AddMissingParticipants(const Participants& participants, ReviewerList& reviewers)
{
    std::unordered_set<CString> listed;
    for (const ReviewerEntry& entry : reviewers)
        listed.insert(CString(entry.email).MakeLower());

    for (const CString& address : participants.Addresses()) {
        if (!listed.contains(CString(address).MakeLower()))
            reviewers.push_back(EntryWithoutFeed(address));
    }
}

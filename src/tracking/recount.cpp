#include "tracking/recount.h"

#include "env/address_lists.h"
#include "env/app_state.h"
#include "tracking/cloud_review.h"
#include "tracking/network_folder.h"
#include "tracking/reviewer_entries.h"
#include "tracking/status_list.h"
#include "tracking/web_folder.h"

#include <algorithm>

namespace {

// The document, the review folder and the initiator flag change only with a reload.
void Refresh(ReviewStatusRecord& record, const SyncDataItem& item)
{
    record.index = item.index;
    record.folder = item.folder;
    record.serverType = item.type;
    record.workstate = item.workstate;
    record.sentDate = item.sentDate;
    record.commentServer = item.commentServer;
    record.deadDate = item.deadDate;
    record.from = item.from;
    record.to = item.to;
    record.cc = item.cc;
    record.addedTo = item.addedTo;
    record.addedCc = item.addedCc;
    record.destributionMethod = item.destributionMethod;
}

void AddEmailReviewers(const SyncDataItem& item, ReviewerList& reviewers)
{
    reviewers.push_back({.email = item.from, .role = RoleSender});

    CStringArray recipients;
    SplitList(item.to, recipients);
    for (const CString& address : recipients)
        reviewers.push_back({.email = address, .role = RoleRecipient});
}

void RebuildReviewers(ReviewStatusRecord& record, const SyncDataItem& item)
{
    // A copy, since a prompt lets this thread handle a message that changes the address.
    const CString userEmail = CurrentApp().m_strUserEmail;

    record.reviewers.clear();
    if (HasServer(item.type))
        AddOwnReviewerEntry(item.commentSource, userEmail, record.reviewers);

    if (item.type == ServerType::kNetworkFolder)
        record.errorKind = ScanNetworkFolder(item, userEmail, record.errorKind, record.reviewers);
    else if (item.type == ServerType::kSharePoint)
        record.errorKind = ScanSharePointFolder(item, userEmail, record.errorKind, record.reviewers);
    else if (item.type == ServerType::kQuenorCloud)
        record.errorKind = RefreshCloudReviewers(item, userEmail, record);
    else if (item.type == ServerType::kEmailReview)
        AddEmailReviewers(item, record.reviewers);
}

void Count(ReviewStatusRecord& record, int knownReviewers)
{
    const int reviewers = static_cast<int>(record.reviewers.size());
    record.newReviewers = reviewers - std::clamp(knownReviewers, 0, reviewers);

    record.activeReviewers = record.newComments = record.totalComments = 0;
    for (const ReviewerEntry& entry : record.reviewers) {
        record.activeReviewers += entry.active;
        record.newComments += entry.newCountA + entry.newCountB;
        record.totalComments += static_cast<int>(entry.comments.size());
    }
}

} // namespace

ReviewStatusRecord GetReviewStatus(const CString& reviewID, bool recount)
{
    const std::scoped_lock lock(g_csReviewStatus);
    const ReviewStatusRecord* listed = FindReviewStatus(reviewID);
    if (!listed)
        return {};

    // While a request waits in a prompt, this thread may reload the list and the entries. So the work
    // is done on copies, and the record is looked up again at the end.
    ReviewStatusRecord record = *listed;
    if (!RereadSyncData())
        return record;

    if (const std::optional<SyncDataItem> item = g_reviewInfo.syncItems.FindSyncItem(reviewID)) {
        Refresh(record, *item);
        if (recount) {
            RebuildReviewers(record, *item);
            Count(record, item->numReviewers);
        }
    } else if (recount && HasServer(record.serverType)) {
        record.errorKind = ErrorFilesMissing;
    }

    if (ReviewStatusRecord* target = FindReviewStatus(record.reviewID))
        *target = record;
    return record;
}

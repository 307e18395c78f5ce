#include "tracking/cloud_review.h"

#include "net/cloud_review_list.h"
#include "tracking/cloud_access.h"
#include "tracking/reviewer_entries.h"

namespace {

CString ReviewListUrl(const ReviewStatusRecord& record)
{
    CString url = CurrentCloudAccess().m_cloudApiUrls.get_review_list;
    return url.Replace(L"${reviewId}", record.reviewID.View())
        .Replace(L"${access_token}", record.cloudToken.View());
}

bool IsRecordOf(const CloudReviewRecord& person, const CString& address)
{
    return !address.IsEmpty() && person.email.EqualsNoCase(address);
}

ReviewerEntry EntryFromCloud(const CloudReviewRecord& person)
{
    return {
        .email = person.email,
        .displayName = person.displayName,
        .title = person.userTitle,
        .lastUpdate = person.updateTime,
        .comments = std::vector<const CXML_Node*>(person.notations.size()),
        .active = true,
        .commentCount = static_cast<int>(person.notations.size()),
    };
}

ReviewErrorKind ReadReviewList(const CString& initiator, const CString& userEmail, ReviewStatusRecord& record)
{
    std::vector<CloudReviewRecord> people;
    const CloudListResult result = CloudGetReviewList(ReviewListUrl(record), people);
    if (result == CloudListResult::Failed || result == CloudListResult::Unreadable)
        return ErrorNoResponse;

    bool initiatorFound = initiator.EqualsNoCase(userEmail);
    for (const CloudReviewRecord& person : people) {
        initiatorFound |= IsRecordOf(person, initiator);
        if (!IsRecordOf(person, userEmail))
            record.reviewers.push_back(EntryFromCloud(person));
    }

    if (!initiatorFound)
        return ErrorFilesMissing;
    return result == CloudListResult::Refused ? ErrorNoResponse : ErrorNone;
}

} // namespace

ReviewErrorKind ProbeCloudService(const CString& userEmail, CString& token)
{
    if (token.IsEmpty() && !userEmail.IsEmpty())
        token = CurrentCloudAccess().GetCloudAccessToken(userEmail);
    return token.IsEmpty() ? ErrorNoResponse : ErrorNone;
}

ReviewErrorKind RefreshCloudReviewers(const SyncDataItem& item, const CString& userEmail,
                                      ReviewStatusRecord& record)
{
    const Participants participants = CollectParticipants(item, userEmail);
    ReviewErrorKind kind = record.errorKind;
    if (kind == ErrorNone) {
        kind = ReadReviewList(item.from, userEmail, record);
        if (!participants.UserFound())
            DropIdleOwnEntry(record.reviewers);
    }
    AddMissingParticipants(participants, record.reviewers);
    return kind;
}

/*
 * Turns a review's record into the texts that the tool tip, the list rows and the detail page
 * show. The functions read the record and write only to their result or to the details passed in.
 * DescribeReview fills the general fields and DescribeReviewers the table, and both can set the
 * counts and error through DescribeCheck. A reviewer's role is not taken from one field: it is
 * worked out mainly by looking for the address in the review's address lists.
 */
#include "ui/review_texts.h"

#include "env/dates.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "tracking/review_info.h"

namespace {

CString NewAndTotal(int newCount, int total)
{
    // Two new out of five reads "2 / 5".
    return std::to_wstring(newCount) + L" / " + std::to_wstring(total);
}

CString DeadlineText(const TreeItemData& review)
{
    return review.deadDate.IsEmpty() ? LoadLangString(IDS_NO_DEADLINE) : FormatStamp(review.deadDate);
}

CString ErrorText(ReviewErrorKind kind)
{
    switch (kind) {
    case ErrorNoResponse:
        return LoadLangString(IDS_ERROR_NO_RESPONSE);
    case ErrorSignIn:
        return LoadLangString(IDS_ERROR_SIGN_IN);
    case ErrorFilesMissing:
        return LoadLangString(IDS_ERROR_FILES_MISSING);
    case ErrorOffline:
        return LoadLangString(IDS_ERROR_OFFLINE);
    // Any other kind, including no error at all, gives an empty text, which also clears a message
    // left from before.
    default:
        return {};
    }
}

CString StatusText(int deadlineState)
{
    switch (deadlineState) {
    case DeadlineCorrupted:
        return LoadLangString(IDS_STATUS_CORRUPTED);
    // An unknown deadline counts as active, just as one still ahead does.
    case DeadlineUnknown:
    case DeadlineAhead:
        return LoadLangString(IDS_STATUS_ACTIVE);
    case DeadlinePassed:
        return LoadLangString(IDS_STATUS_ENDED);
    default:
        return {};
    }
}

void DescribeCheck(const TreeItemData& review, ReviewDetails& details)
{
    details.SetErrorMsg(ErrorText(review.errorKind));
    details.SetCommentsText(FormatLangString(IDS_COMMENT_COUNTS, review.newComments, review.totalComments));
    details.SetReviewersText(
        FormatLangString(IDS_REVIEWER_COUNTS, review.newReviewers, review.activeReviewers));
}

// Whether the address stands in the list, and not merely as the end or the start of a longer one.
bool ListsAddress(const CString& list, const CString& address)
{
    constexpr std::wstring_view kBlanks = L" \t\r\n";
    constexpr std::wstring_view kDelimiters = L" \t\r\n;,:<>()[]\"";

    std::wstring_view wanted = address.View();
    const auto first = wanted.find_first_not_of(kBlanks);
    // A blank address is in no list. Without this test an empty search text would be found
    // everywhere.
    if (first == wanted.npos)
        return false;
    wanted = wanted.substr(first, wanted.find_last_not_of(kBlanks) + 1 - first);

    const std::wstring_view text = list.View();
    // Both ends of the text count as a delimiter, so the first and last addresses need no special
    // case.
    const auto endsAddress = [&](std::size_t position) {
        return position >= text.size() || kDelimiters.find(text[position]) != kDelimiters.npos;
    };
    for (auto found = text.find(wanted); found != text.npos; found = text.find(wanted, found + 1)) {
        std::size_t start = found;
        std::size_t end = found + wanted.size();
        // An apostrophe can be part of an address, so only a pair of them counts as quotes.
        if (start > 0 && text[start - 1] == L'\'' && text.substr(end).starts_with(L'\'')) {
            --start;
            ++end;
        }
        if ((start == 0 || endsAddress(start - 1)) && endsAddress(end))
            return true;
    }
    return false;
}

UINT SharedReviewRole(const TreeItemData& review, const ReviewerEntry& reviewer)
{
    // The search compares letter by letter, so the address and each list are lowered first.
    const CString address = CString(reviewer.email).MakeLower();
    const auto listedIn = [&](CString list) { return ListsAddress(list.MakeLower(), address); };
    // The order matters: an address that stands in several lists gets the first role that matches,
    // and one that stands in none was added later.
    if (listedIn(review.from))
        return IDS_ROLE_INITIATOR;
    if (listedIn(review.to) || listedIn(review.addedTo))
        return IDS_ROLE_REQUIRED;
    return listedIn(review.cc) || listedIn(review.addedCc) ? IDS_ROLE_OPTIONAL : IDS_ROLE_ADDED;
}

UINT EmailReviewRole(const ReviewerEntry& reviewer)
{
    // Without the review's own data there are no lists to search, so the role stored with the
    // entry decides, and whoever is not the sender counts as required.
    if (!reviewer.reviewData)
        return reviewer.role == RoleSender ? IDS_ROLE_INITIATOR : IDS_ROLE_REQUIRED;
    if (ListsAddress(reviewer.reviewData->initiator, reviewer.email))
        return IDS_ROLE_INITIATOR;
    return ListsAddress(reviewer.reviewData->invitees, reviewer.email) ? IDS_ROLE_REQUIRED : IDS_ROLE_ADDED;
}

UINT ToolTipFormat(const CString& serverType)
{
    if (serverType == ServerType::kEmailReview)
        return IDS_TOOLTIP_EMAIL_REVIEW;
    return serverType == ServerType::kQuenorCloud ? IDS_TOOLTIP_CLOUD_REVIEW : IDS_TOOLTIP_SHARED_REVIEW;
}

} // namespace

CString NodeToolTip(const TreeItemData& node, const CString& label, bool directlyInGroup)
{
    // A tool tip's buffer holds 79 characters.
    constexpr int kMaxLength = 78;
    constexpr int kCutLength = 76;
    const CString text = directlyInGroup && IsReview(node.nodeType)
                             ? FormatLangString(ToolTipFormat(node.serverType), label)
                             : label;
    // A text of 78 characters stays whole. One of 80 is cut to 76 and gets three dots, which makes
    // 79 and just fills the buffer.
    return text.GetLength() > kMaxLength ? text.Left(kCutLength) + L"..." : text;
}

ReviewListRow MakeListRow(const TreeItemData& review)
{
    // E-mail reviews leave the two count columns empty, and without a deadline they do not get the
    // text that says so.
    if (review.serverType == ServerType::kEmailReview)
        return {review.reviewID, review.fileName, FormatStamp(review.deadDate)};
    return {review.reviewID, review.fileName, DeadlineText(review),
            NewAndTotal(review.newComments, review.totalComments),
            NewAndTotal(review.newReviewers, review.activeReviewers)};
}

void DescribeReview(const TreeItemData& review, ReviewDetails& details)
{
    const bool shared = IsSharedReview(review.nodeType);
    details.m_nKind = review.nodeType;
    details.m_strReviewKey = review.reviewID;
    details.m_strFileName = review.fileName;
    details.m_strFileLocation = review.pathName;
    details.m_strSentTime = FormatStamp(review.sentDate);
    // Only a shared review can end, and that is judged against its deadline now, not by the state
    // stored in the record.
    details.m_bActive = !shared || IsBeforeDeadline(review.deadDate);
    // A deadline that has passed overrides the stored state, so a review marked as corrupted reads
    // as ended from then on.
    details.m_strStatus = StatusText(details.m_bActive ? review.deadlineState : DeadlinePassed);
    if (shared) {
        details.SetDeadline(DeadlineText(review));
        DescribeCheck(review, details);
    }
}

void DescribeReviewers(const TreeItemData& review, ReviewDetails& details)
{
    // The details object is reused from one review to the next, so the rows of the last call have
    // to go first.
    details.m_reviewers.clear();
    for (const ReviewerEntry& reviewer : review.reviewers) {
        ReviewerRow row{.email = reviewer.email, .name = reviewer.displayName, .title = reviewer.title};
        if (IsSharedReview(review.nodeType)) {
            // The two kinds of new comments are added up for the one figure shown.
            row.comments = NewAndTotal(reviewer.newCountA + reviewer.newCountB, reviewer.commentCount);
            row.role = LoadLangString(SharedReviewRole(review, reviewer));
        } else {
            row.role = LoadLangString(EmailReviewRole(reviewer));
        }
        details.m_reviewers.push_back(std::move(row));
    }
    // Unlike in DescribeReview, the counts and the error are set here for e-mail reviews too.
    DescribeCheck(review, details);
}

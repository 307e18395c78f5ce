/*
 * Makes the records behind review nodes from the host's status records and keeps them current.
 * MakeReviewNode sets what stays fixed, such as type and id, and leaves the rest to
 * RefreshReviewNode, which can be called again with a newer status record.
 */
#include "ui/tree_item_data.h"

#include "env/app_state.h"
#include "env/dates.h"

namespace {

struct NodeTypes
{
    const wchar_t* serverType;
    TreeNodeType sent;
    TreeNodeType joined;
};

// All but email reviews share one joined type, so a joined node's type need not tell its server;
// serverType does.
constexpr NodeTypes kNodeTypes[] = {
    {ServerType::kEmailReview, NodeSentEmail, NodeJoinedEmail},
    {ServerType::kNetworkFolder, NodeSentNetworkFolder, NodeJoinedShared},
    {ServerType::kSharePoint, NodeSentSharePoint, NodeJoinedShared},
    {ServerType::kQuenorCloud, NodeSentQuenorCloud, NodeJoinedShared},
};

CString WithoutExtension(const CString& fileName)
{
    // Only the last dot counts: plan.v2.pdf becomes plan.v2.
    const int dot = fileName.ReverseFind(L'.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

// Whether a review belongs to the Sent group, and not to the Joined one.
bool IsSentByUser(const ReviewStatusRecord& review)
{
    // The initiator flag alone is not enough: a review sent from another address goes to Joined.
    return review.isInitiator && CurrentApp().m_bHostIsEditor
           && review.from.EqualsNoCase(CurrentApp().m_strUserEmail);
}

} // namespace

bool IsOnSentSide(const TreeItemData& node)
{
    // Folders have one type for both sides, so their flag decides. A review goes by its type,
    // since its flag can be true on the Joined side.
    if (node.nodeType == NodeFolder)
        return node.isInitiator;
    return node.nodeType == NodeSentGroup || IsSentReview(node.nodeType);
}

std::optional<TreeItemData> MakeReviewNode(const ReviewStatusRecord& review)
{
    for (const NodeTypes& types : kNodeTypes) {
        if (review.serverType != types.serverType)
            continue;
        TreeItemData node{.nodeType = IsSentByUser(review) ? types.sent : types.joined,
                          .fileName = WithoutExtension(review.fileName),
                          .reviewID = review.reviewID,
                          .pathName = review.pathName,
                          .isInitiator = review.isInitiator};
        RefreshReviewNode(node, review);
        return node;
    }
    return std::nullopt;
}

void RefreshReviewNode(TreeItemData& node, const ReviewStatusRecord& review)
{
    node.index = review.index;
    node.folder = review.folder;
    node.serverType = review.serverType;
    node.from = review.from;
    node.to = review.to;
    node.cc = review.cc;
    node.addedTo = review.addedTo;
    node.addedCc = review.addedCc;
    node.deadlineState = review.workstate;
    node.errorKind = review.errorKind;
    node.sentDate = review.sentDate;
    node.commentServer = review.commentServer;
    node.deadDate = review.deadDate;
    node.destributionMethod = review.destributionMethod;
    node.newReviewers = review.newReviewers;
    node.activeReviewers = review.activeReviewers;
    node.totalComments = review.totalComments;
    node.newComments = review.newComments;
    node.reviewers = review.reviewers;
}

// The clock's answer replaces the work state that RefreshReviewNode copied from the host, so the
// order of the two calls matters.
void UpdateDeadlineState(TreeItemData& node)
{
    node.deadlineState = IsBeforeDeadline(node.deadDate) ? DeadlineAhead : DeadlinePassed;
}

#pragma once

#include "tracking/node_type.h"
#include "tracking/review_status.h"

#include <optional>

// The host's work states, which the window also derives from the deadline.
enum DeadlineState : int
{
    DeadlineCorrupted = -1,
    DeadlineUnknown = 0,
    DeadlineAhead = 1,
    DeadlinePassed = 2,
};

// The record behind a node of the tree, which owns it.
struct TreeItemData
{
    TreeNodeType nodeType = NodeRoot;
    int index = -1;
    // For a review the folder it is filed in, for a folder its name.
    CString folder;
    CString serverType;
    // Without its extension.
    CString fileName;
    CString from;
    CString to;
    CString cc;
    CString addedTo;
    CString addedCc;
    // The key that selects the node. The root and the groups have one too; a folder has none.
    CString reviewID;
    CString pathName;
    int deadlineState = DeadlineUnknown;
    ReviewErrorKind errorKind = ErrorNone;
    CString sentDate;
    CString commentServer;
    CString deadDate;
    CString destributionMethod;
    // For a folder: whether it is one of the Sent group.
    bool isInitiator = true;

    int newReviewers = 0;
    int activeReviewers = 0;
    int totalComments = 0;
    int newComments = 0;
    ReviewerList reviewers;
};

// Whether a group, folder or review node is on the Sent side of the tree.
bool IsOnSentSide(const TreeItemData& node);

// There is no node for a review on a kind of server that the program does not know.
std::optional<TreeItemData> MakeReviewNode(const ReviewStatusRecord& review);
// Copies all that can change while a review is in the tree.
void RefreshReviewNode(TreeItemData& node, const ReviewStatusRecord& review);
// Sets the deadline state by the clock.
void UpdateDeadlineState(TreeItemData& node);

#pragma once

#include "detailpage/review_details.h"
#include "ui/tree_item_data.h"

// How a review's node reads in a tool tip, in a list and on the detail page.

// One line of the Sent or Joined list.
struct ReviewListRow
{
    // The review's id, by which the row is found again.
    CString key;
    CString fileName;
    CString deadline;
    CString comments;
    CString reviewers;
};

CString NodeToolTip(const TreeItemData& node, const CString& label, bool directlyInGroup);
ReviewListRow MakeListRow(const TreeItemData& review);

// All of the details but the reviewer table.
void DescribeReview(const TreeItemData& review, ReviewDetails& details);
// The reviewer table, and the counts and the error that go with it.
void DescribeReviewers(const TreeItemData& review, ReviewDetails& details);

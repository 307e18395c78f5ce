#pragma once

#include "framework/text.h"

#include <utility>
#include <vector>

// A reviewer, as the page lists them.
struct ReviewerRow
{
    CString email;
    CString name;
    CString title;
    CString comments;
    CString role;
};

// What the detail page shows of a review, and the two JSON documents that carry it to the page's script.
// Every text is ready for display.
struct ReviewDetails
{
    void SetDeadline(CString text) { m_strDeadline = std::move(text); }
    void SetErrorMsg(CString text) { m_strErrorMsg = std::move(text); }
    void SetCommentsText(CString text) { m_strComments = std::move(text); }
    void SetReviewersText(CString text) { m_strReviewers = std::move(text); }

    // The page's description: title, information rows, buttons and the head of the reviewer table.
    CString BuildContentJson() const;
    // The rows of the reviewer table, and the other values that a check of the server can change.
    CString BuildListJson() const;

    std::vector<ReviewerRow> m_reviewers;
    // A TreeNodeType.
    int m_nKind = 0;
    CString m_strReviewKey;
    CString m_strFileName;
    CString m_strFileLocation;
    CString m_strSentTime;
    CString m_strDeadline;
    CString m_strStatus;
    CString m_strErrorMsg;
    CString m_strComments;
    CString m_strReviewers;
    int m_bActive = 1;
};

#pragma once

#include "core/xml_node.h"
#include "framework/text.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

// An attribute of the element that a feed's item begins with, which is the comment itself.
CString CommentAttribute(const CXML_Node& item, std::string_view name);

// What is known of one reviewer's part in a review.
class CReviewData
{
public:
    // From the review-info text.
    CString reviewID;
    CString initiator;
    CString serverPath;
    CString driver;
    CString invitees;
    CString sentDate;
    CString deadDate;
    CString cc;
    CString destributionMethod;
    CString versionInfo;
    CString sourceIp;

    // From the head of the feed.
    CString title;
    CString link;
    CString description;
    CString lastBuildDate;
    CString generator;
    CString addedCc;
    CString addedTo;

    // From the feed's block about the review.
    CString feedInitiator;
    CString feedReviewID;
    CString feedVersionInfo;

    // From the feed's block about the reviewer.
    CString corporation;
    CString deadline;
    CString displayName;
    CString email;
    CString reviewerTitle;
    bool isAdmin = false;

    // The comments, in the order of their first appearance. They belong to the feed's tree.
    const std::vector<CXML_Node*>& Items() const { return m_items; }

protected:
    // A comment that bears the name of an earlier one is a newer version of it, and takes its place.
    void AddItem(CXML_Node& item);
    void ClearItems();

    // Stores the values and the comments of a feed. True when it has a review block or a comment.
    bool ReadFeed(const CXML_Node& root);
    void ReadReviewInfo(const CXML_Node& root);

private:
    void ReadReviewBlock(const CXML_Node& block);
    void ReadReviewerBlock(const CXML_Node& block);

    std::vector<CXML_Node*> m_items;
    std::unordered_map<CString, std::size_t> m_namedItems;
};

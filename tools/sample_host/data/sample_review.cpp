/*
 * Turns reviews into the sync-data XML and back, and builds the feed of a single reviewer. Two
 * tables pair tags with members of SampleReview, and both SyncDataXml and ParseSyncDataXml loop
 * over them, so what is written is also read. The index and isInitiator need treatment of their
 * own and are handled outside the tables. Output is first built as a tree of nodes and then turned
 * into text by Document.
 */
#include "sample_host/data/sample_review.h"

#include "core/xml_node.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// Oakmere accepts a root of any name, so this one marks the file as the sample host's.
constexpr char kRootTag[] = "SampleHostSyncData";
constexpr char kReviewTag[] = "SyncData";

// A new text member needs only an entry here to be both saved and loaded. The order of the entries
// is that of the elements in the file.
constexpr std::pair<const char*, CString SampleReview::*> kTexts[] = {
    {"reviewID", &SampleReview::reviewID},
    {"type", &SampleReview::type},
    {"pathName", &SampleReview::pathName},
    {"commentServer", &SampleReview::commentServer},
    {"commentSource", &SampleReview::commentSource},
    {"sentDate", &SampleReview::sentDate},
    {"deadDate", &SampleReview::deadDate},
    {"from", &SampleReview::from},
    {"to", &SampleReview::to},
    {"cc", &SampleReview::cc},
    {"addedTo", &SampleReview::addedTo},
    {"addedCc", &SampleReview::addedCc},
    {"folder", &SampleReview::folder},
    {"destributionMethod", &SampleReview::destributionMethod},
};

constexpr std::pair<const char*, int SampleReview::*> kNumbers[] = {
    {"numReviewers", &SampleReview::numReviewers},
    {"workstate", &SampleReview::workstate},
};

// Returns the new element so that callers can fill it or nest more in it. The parent owns it, so
// the reference must not outlive the parent.
CXML_Node& AddElement(CXML_Node& parent, const char* tag)
{
    auto element = std::make_unique<CXML_Node>(tag);
    // Taken before the move, which leaves the local pointer empty.
    CXML_Node& added = *element;
    parent.AppendChild(std::move(element));
    return added;
}

void AddValue(CXML_Node& parent, const char* tag, const CString& text)
{
    AddElement(parent, tag).AppendText(text.View());
}

// A missing element reads as empty text, just like an empty one, so a file that lacks a tag still
// loads.
CString ValueOf(const CXML_Node& parent, const char* tag)
{
    const CXML_Node* element = parent.FindChild({}, tag);
    return element ? CString(element->TextView(0)) : CString();
}

// Parsing compares with the same spelling, so anything but "True" reads as false.
CString Truth(bool value)
{
    return value ? L"True" : L"False";
}

std::string Document(const CXML_Node& root)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + std::string(root.Serialize(false, true).View());
}

} // namespace

// A negative offset gives a time in the past. For 5 March 2031, 14:07, the stamp is
// "203103051407".
CString SampleStamp(std::chrono::minutes fromNow)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + fromNow);
    // The size of the literal counts its closing zero, so there is room for twelve digits and the
    // terminator.
    wchar_t stamp[sizeof "YYYYMMDDhhmm"] = {};
    std::wcsftime(stamp, std::size(stamp), L"%Y%m%d%H%M", std::localtime(&time));
    return stamp;
}

std::string SyncDataXml(const std::vector<SampleReview>& reviews)
{
    // Finds one more than the highest index in use, or 0 if there is none. This needs a pass of
    // its own, since a later review may hold the highest number. Indexes 4, none and 2 give 5
    // here, and are written as 4, 5 and 2.
    int nextIndex = 0;
    for (const SampleReview& review : reviews)
        nextIndex = std::max(nextIndex, review.index.value_or(-1) + 1);

    CXML_Node root(kRootTag);
    for (const SampleReview& review : reviews) {
        CXML_Node& entry = AddElement(root, kReviewTag);
        AddValue(entry, "index", std::to_wstring(review.index ? *review.index : nextIndex++));
        for (const auto& [tag, member] : kTexts)
            AddValue(entry, tag, review.*member);
        for (const auto& [tag, member] : kNumbers)
            AddValue(entry, tag, std::to_wstring(review.*member));
        AddValue(entry, "isInitiator", Truth(review.isInitiator));
    }
    return Document(root);
}

// A wrong root or unreadable XML gives nothing, while the right root without reviews gives an
// empty list. ReadReviews refuses the first and accepts the second.
std::optional<std::vector<SampleReview>> ParseSyncDataXml(std::string_view bytes)
{
    const XmlTree root = CXML_Node::ParseBuffer(bytes.data(), bytes.size());
    if (!root || root->TagView() != kRootTag)
        return std::nullopt;

    std::vector<SampleReview> reviews;
    for (int position = 0; position < root->ChildCount(); ++position) {
        const CXML_Node* entry = root->GetChild(position);
        if (!entry || entry->TagView() != kReviewTag)
            continue;
        // Valid only until the next emplace_back, which may move the reviews.
        SampleReview& review = reviews.emplace_back();
        // _wtoi turns missing or non-numeric text into 0. A review that has been read therefore
        // has an index and keeps it when written again.
        review.index = _wtoi(ValueOf(*entry, "index"));
        for (const auto& [tag, member] : kTexts)
            review.*member = ValueOf(*entry, tag);
        for (const auto& [tag, member] : kNumbers)
            review.*member = _wtoi(ValueOf(*entry, tag));
        review.isInitiator = ValueOf(*entry, "isInitiator") == Truth(true);
    }
    return reviews;
}

std::string FeedXml(const SampleReview& review, const SampleFeed& feed)
{
    CXML_Node root("channel");
    AddValue(root, "title", review.pathName);
    AddValue(root, "lastBuildDate", feed.lastBuildDate);
    AddValue(root, "generator", L"Oakmere sample host");

    CXML_Node& info = AddElement(root, "reviewInfo");
    AddValue(info, "initiator", review.from);
    AddValue(info, "reviewID", review.reviewID);

    CXML_Node& reviewer = AddElement(info, "reviewer");
    AddValue(reviewer, "displayName", feed.displayName);
    AddValue(reviewer, "email", feed.email);
    AddValue(reviewer, "title", feed.title);
    AddValue(reviewer, "deadline", review.deadDate);
    AddValue(reviewer, "isAdmin", Truth(feed.email.EqualsNoCase(review.from)));

    const CString signature = feed.displayName + L" (" + feed.email + L")";
    for (int number = 1; number <= feed.comments; ++number) {
        CXML_Node& comment = AddElement(AddElement(root, "item"), "text");
        comment.SetAttribute("name", (feed.email + L"-" + std::to_wstring(number)).View());
        comment.SetAttribute("title", signature.View());
    }
    return Document(root);
}

CString FeedFileName(const CString& email)
{
    return CString(email).Replace(L"@", L".at.") + L".xml";
}

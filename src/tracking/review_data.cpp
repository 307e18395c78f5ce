#include "tracking/review_data.h"

#include "framework/core_text.h"
#include "tracking/review_paths.h"
#include "tracking/xml_file.h"

namespace {

using Field = TextField<CReviewData>;

constexpr Field kReviewInfoFields[] = {
    {"reviewID", &CReviewData::reviewID},
    {"initiator", &CReviewData::initiator},
    {"source_ip", &CReviewData::sourceIp},
    {"driver", &CReviewData::driver},
    {"invitees", &CReviewData::invitees},
    {"sentDate", &CReviewData::sentDate},
    {"deadDate", &CReviewData::deadDate},
    {"cc", &CReviewData::cc},
    {"destributionMethod", &CReviewData::destributionMethod},
    {"versionInfo", &CReviewData::versionInfo},
};

constexpr Field kHeadFields[] = {
    {"title", &CReviewData::title},
    {"link", &CReviewData::link},
    {"description", &CReviewData::description},
    {"lastBuildDate", &CReviewData::lastBuildDate},
    {"generator", &CReviewData::generator},
    {"addedTo", &CReviewData::addedTo},
    {"addedCc", &CReviewData::addedCc},
};

constexpr Field kReviewBlockFields[] = {
    {"initiator", &CReviewData::feedInitiator},
    {"reviewID", &CReviewData::feedReviewID},
    {"versionInfo", &CReviewData::feedVersionInfo},
};

constexpr Field kReviewerBlockFields[] = {
    {"corporation", &CReviewData::corporation}, {"deadline", &CReviewData::deadline},
    {"displayName", &CReviewData::displayName}, {"email", &CReviewData::email},
    {"title", &CReviewData::reviewerTitle},
};

} // namespace

CString CommentAttribute(const CXML_Node& item, std::string_view name)
{
    const CXML_Node* comment = item.GetChild(0);
    return comment ? ToText(comment->GetAttributeValue(name)) : CString();
}

void CReviewData::AddItem(CXML_Node& item)
{
    if (CString name = CommentAttribute(item, "name"); !name.IsEmpty()) {
        const auto [known, isNew] = m_namedItems.try_emplace(std::move(name), m_items.size());
        if (!isNew) {
            m_items[known->second] = &item;
            return;
        }
    }
    m_items.push_back(&item);
}

void CReviewData::ClearItems()
{
    m_items.clear();
    m_namedItems.clear();
}

bool CReviewData::ReadFeed(const CXML_Node& root)
{
    bool found = false;
    ForEachElement(root, [&](CXML_Node& element) {
        if (element.TagView() == "item") {
            AddItem(element);
            found = true;
        } else if (element.TagView() == "reviewInfo") {
            ReadReviewBlock(element);
            found = true;
        } else {
            StoreTextField(kHeadFields, element, *this);
        }
    });
    return found;
}

void CReviewData::ReadReviewInfo(const CXML_Node& root)
{
    ForEachElement(root, [this](const CXML_Node& element) {
        if (element.TagView() == "source")
            serverPath = MacReviewToUnc(ValueOf(element));
        else
            StoreTextField(kReviewInfoFields, element, *this);
    });
}

void CReviewData::ReadReviewBlock(const CXML_Node& block)
{
    ForEachElement(block, [this](const CXML_Node& element) {
        if (element.TagView() == "reviewer")
            ReadReviewerBlock(element);
        else
            StoreTextField(kReviewBlockFields, element, *this);
    });
}

void CReviewData::ReadReviewerBlock(const CXML_Node& block)
{
    ForEachElement(block, [this](const CXML_Node& element) {
        if (element.TagView() == "isAdmin")
            isAdmin = FlagOf(element);
        else
            StoreTextField(kReviewerBlockFields, element, *this);
    });
}

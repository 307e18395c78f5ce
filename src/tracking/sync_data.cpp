/*
 * Turns the XML entries of the sync-data file into SyncDataItem records and keeps one for each
 * review id. Merging reads each matching entry into a record, then stores it over the record with
 * the same id or at the end. A map from id to position finds the records, while the vector keeps
 * their order. Nothing here removes or moves a record, which is what keeps the stored positions
 * valid.
 */
#include "tracking/sync_data.h"

#include "env/utf8.h"
#include "tracking/review_paths.h"
#include "tracking/xml_file.h"

#include <cstdlib>

namespace {

constexpr std::string_view kEntryTag = "SyncData";
constexpr std::string_view kReviewIdTag = "reviewID";

// Holds the elements whose text is taken over unchanged. Those that need a conversion are handled
// in ReadSyncItem before this table is consulted, and a tag found in neither place is ignored.
constexpr TextField<SyncDataItem> kTextFields[] = {
    {"commentServer", &SyncDataItem::commentServer},
    {"type", &SyncDataItem::type},
    {kReviewIdTag, &SyncDataItem::reviewID},
    {"pathName", &SyncDataItem::pathName},
    {"sentDate", &SyncDataItem::sentDate},
    {"deadDate", &SyncDataItem::deadDate},
    {"from", &SyncDataItem::from},
    {"to", &SyncDataItem::to},
    {"cc", &SyncDataItem::cc},
    {"addedTo", &SyncDataItem::addedTo},
    {"addedCc", &SyncDataItem::addedCc},
    {"destributionMethod", &SyncDataItem::destributionMethod},
    {"folder", &SyncDataItem::folder},
};

int NumberOf(const CXML_Node& element)
{
    // Text that does not begin with a number gives 0, which differs from the -1 that index and
    // workstate keep when their element is absent.
    return std::atoi(ToUtf8(ValueOf(element)).c_str());
}

SyncDataItem ReadSyncItem(const CXML_Node& entry)
{
    SyncDataItem item;
    ForEachElement(entry, [&](const CXML_Node& element) {
        const std::string_view tag = element.TagView();
        if (tag == "index")
            item.index = NumberOf(element);
        else if (tag == "numReviewers")
            item.numReviewers = NumberOf(element);
        else if (tag == "workstate")
            item.workstate = NumberOf(element);
        else if (tag == "isInitiator")
            item.isInitiator = FlagOf(element);
        else if (tag == "commentSource")
            item.commentSource = MacReviewToUnc(ValueOf(element));
        else
            StoreTextField(kTextFields, element, item);
    });
    return item;
}

} // namespace

void SyncItemList::Merge(const CXML_Node& root)
{
    ForEachElement(root, [this](const CXML_Node& entry) {
        if (entry.TagView() == kEntryTag)
            StoreSyncItem(ReadSyncItem(entry));
    });
}

void SyncItemList::MergeOne(const CXML_Node& root, const CString& reviewID)
{
    const auto namesReview = [&](const CXML_Node& entry) {
        bool matches = false;
        // The loop runs through to the end, so the last id element decides, just as in
        // ReadSyncItem, where a later value overwrites an earlier one. Comparing views spares
        // building a whole record for each entry that is passed over.
        ForEachElement(entry, [&](const CXML_Node& element) {
            if (element.TagView() == kReviewIdTag)
                matches = ValueViewOf(element) == reviewID.View();
        });
        return matches;
    };
    // Does not stop at the first match: if an id occurs twice, the later entry wins, as it does in
    // Merge.
    ForEachElement(root, [&](const CXML_Node& entry) {
        if (entry.TagView() == kEntryTag && namesReview(entry))
            StoreSyncItem(ReadSyncItem(entry));
    });
}

std::optional<SyncDataItem> SyncItemList::FindSyncItem(const CString& reviewID) const
{
    const auto found = m_positions.find(reviewID);
    // Hands out a copy, so the result stays good when a later merge replaces the record or makes
    // the vector grow.
    return found == m_positions.end() ? std::nullopt : std::optional(m_items[found->second]);
}

// The index is no key: the host numbers its entries anew when one is removed.
void SyncItemList::StoreSyncItem(SyncDataItem item)
{
    // A known review is replaced where it stands, so its place in the order does not change.
    if (const auto found = m_positions.find(item.reviewID); found != m_positions.end()) {
        m_items[found->second] = std::move(item);
        return;
    }
    m_items.push_back(std::move(item));
    // The item has been moved from by now, so the id is read from its new home. The third review
    // stored gets position 2.
    m_positions.emplace(m_items.back().reviewID, m_items.size() - 1);
}

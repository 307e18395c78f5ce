#pragma once

#include "core/xml_node.h"
#include "framework/text.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

// An entry of the host's sync-data file, which has one for each review.
struct SyncDataItem
{
    int index = -1;
    CString folder;
    CString commentServer;
    CString type;
    // Where the feeds lie. Its form depends on `type`: a UNC path, a URL or a name in the cloud.
    CString commentSource;
    CString reviewID;
    CString pathName;
    CString sentDate;
    CString deadDate;
    CString from;
    CString to;
    CString cc;
    CString addedCc;
    CString addedTo;
    CString destributionMethod;
    int numReviewers = 0;
    int workstate = -1;
    bool isInitiator = false;
};

// The entries of the sync-data file, one for each review id, in the order of their first appearance.
class SyncItemList
{
public:
    // Stores every entry under the root of a sync-data file.
    void Merge(const CXML_Node& root);
    // The same for one review, at a fraction of the cost.
    void MergeOne(const CXML_Node& root, const CString& reviewID);

    std::optional<SyncDataItem> FindSyncItem(const CString& reviewID) const;
    // The same, with a blank entry where there is none.
    SyncDataItem GetSyncItem(const CString& reviewID) const
    {
        return FindSyncItem(reviewID).value_or(SyncDataItem{});
    }
    std::vector<SyncDataItem> SnapshotSyncItems() const { return m_items; }

private:
    void StoreSyncItem(SyncDataItem item);

    std::vector<SyncDataItem> m_items;
    std::unordered_map<CString, std::size_t> m_positions;
};

/*
 * Keeps the shared list of review records in step with the host's sync-data file. A reload reads
 * the file into g_reviewInfo, empties the list and makes one fresh record from each entry.
 * Rereading refreshes the entries alone and leaves the records as they are. Both globals are
 * changed under g_csReviewStatus.
 */
#include "tracking/status_list.h"

#include "env/host_environment.h"
#include "env/paths.h"
#include "framework/immortal.h"
#include "tracking/review_info.h"

#include <algorithm>

CTimedLock g_csReviewStatus;
ReviewStatusList& g_reviewStatusList = Immortal<ReviewStatusList>();
CReviewInfo& g_reviewInfo = Immortal<CReviewInfo>();

namespace {

bool ReadSyncData(StaleEntries stale)
{
    g_reviewInfo.SetDataFolder(GetCollabDataFolder());
    return g_reviewInfo.ReadCollabSyncData(stale);
}

ReviewStatusRecord NewRecord(const SyncDataItem& item)
{
    // Members not named here keep their defaults, so results of earlier checks do not pass into
    // the new record.
    return {
        .index = item.index,
        .folder = item.folder,
        .serverType = item.type,
        .fileName = FileNameOf(item.pathName),
        .reviewID = item.reviewID,
        .pathName = item.pathName,
        .workstate = item.workstate,
        .sentDate = item.sentDate,
        .commentServer = item.commentServer,
        .commentSource = item.commentSource,
        .deadDate = item.deadDate,
        .from = item.from,
        .isInitiator = item.isInitiator,
    };
}

} // namespace

void ReloadReviewStatusList()
{
    const std::scoped_lock lock(g_csReviewStatus);
    // The read comes before the clearing, so that a failure can still leave the old records in
    // place.
    if (!ReadSyncData(StaleEntries::Drop))
        return;

    ClearReviewStatusList();
    for (const SyncDataItem& item : g_reviewInfo.syncItems.SnapshotSyncItems())
        g_reviewStatusList.push_back(NewRecord(item));
}

void ClearReviewStatusList()
{
    // ReloadReviewStatusList calls this while it holds the lock, so the lock has to admit its
    // owner a second time. If it did not, the old records would stay and the new ones would be
    // added behind them.
    const std::unique_lock lock(g_csReviewStatus, std::chrono::milliseconds::zero());
    if (lock)
        g_reviewStatusList.clear();
}

ReviewStatusRecord* FindReviewStatus(const CString& reviewID)
{
    const auto found = std::ranges::find(g_reviewStatusList, reviewID, &ReviewStatusRecord::reviewID);
    return found == g_reviewStatusList.end() ? nullptr : &*found;
}

bool RereadSyncData()
{
    // A removed review keeps its entry for as long as it keeps its record: until the next reload.
    return ReadSyncData(StaleEntries::Keep);
}

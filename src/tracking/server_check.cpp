#include "tracking/server_check.h"

#include "env/app_state.h"
#include "env/host_environment.h"
#include "tracking/cloud_access.h"
#include "tracking/cloud_review.h"
#include "tracking/network_folder.h"
#include "tracking/review_info.h"
#include "tracking/status_list.h"
#include "tracking/web_folder.h"

#include <wininet.h>

#include <atomic>

namespace {

// All that a probe needs, copied out under the lock. The record's reviewers stay with the main thread.
struct Probe
{
    CString serverType;
    CString commentSource;
    CString userEmail;
    CString cloudToken;
};

// Nothing when the review is not listed, has no server, or the host's file cannot be read.
std::optional<Probe> PrepareProbe(const CString& reviewID)
{
    // The file is parsed before the lock is taken, so that the workers hold up neither each other nor the
    // window. Only this review's entry is taken from it: whoever needs another reads the file again.
    CReviewInfo host;
    host.SetDataFolder(GetCollabDataFolder());
    const XmlTree syncData = host.LoadSyncData();
    if (!syncData)
        return std::nullopt;

    const std::scoped_lock lock(g_csReviewStatus);
    const ReviewStatusRecord* record = FindReviewStatus(reviewID);
    if (!record || !HasServer(record->serverType))
        return std::nullopt;

    g_reviewInfo.syncItems.MergeOne(*syncData, reviewID);
    Probe probe{
        .serverType = record->serverType,
        .commentSource = g_reviewInfo.syncItems.GetSyncItem(reviewID).commentSource,
        .userEmail = CurrentApp().m_strUserEmail,
        .cloudToken = record->cloudToken,
    };
    if (probe.serverType == ServerType::kQuenorCloud)
        CurrentCloudAccess().EnsureCloudApiUrls();
    return probe;
}

// Asking can take longer than all the rest of a check, and a list starts its checks together. So those
// that wait their turn share one answer, but only to a question that was put after they came.
bool IsOnline()
{
    static CTimedLock turn;
    static std::atomic<unsigned> questions;
    static bool answer;

    const unsigned questionsBefore = questions;
    const std::scoped_lock lock(turn);
    if (questions == questionsBefore) {
        ++questions;
        DWORD connection = 0;
        answer = InternetGetConnectedState(&connection, 0);
    }
    return answer;
}

ReviewErrorKind RunProbe(Probe& probe)
{
    if (!IsOnline())
        return ErrorOffline;

    if (probe.serverType == ServerType::kNetworkFolder)
        return ProbeNetworkFolder(probe.commentSource);
    if (probe.serverType == ServerType::kSharePoint)
        return ProbeSharePointFolder(probe.commentSource);
    return ProbeCloudService(probe.userEmail, probe.cloudToken);
}

} // namespace

void CheckReviewServer(const CString& reviewID)
{
    std::optional<Probe> probe = PrepareProbe(reviewID);
    if (!probe)
        return;
    const ReviewErrorKind kind = RunProbe(*probe);

    // The list may have been rebuilt meanwhile.
    const std::scoped_lock lock(g_csReviewStatus);
    if (ReviewStatusRecord* record = FindReviewStatus(reviewID)) {
        record->errorKind = kind;
        record->cloudToken = std::move(probe->cloudToken);
    }
}

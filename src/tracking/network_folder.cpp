#include "tracking/network_folder.h"

#include "framework/file.h"
#include "tracking/review_paths.h"
#include "tracking/reviewer_entries.h"

#include <winnetwk.h>

namespace {

DWORD Connect(const CString& folder, DWORD flags)
{
    // The provider stays null, so that Windows tries them all.
    NETRESOURCEW resource{
        .dwScope = RESOURCE_CONNECTED,
        .dwType = RESOURCETYPE_ANY,
        .dwDisplayType = RESOURCEDISPLAYTYPE_SHARE,
        .dwUsage = RESOURCEUSAGE_CONTAINER,
        .lpRemoteName = const_cast<wchar_t*>(folder.GetString()),
    };
    return WNetAddConnection2W(&resource, nullptr, nullptr, flags);
}

ReviewerEntry ReadParticipant(const CString& folder, const CString& address)
{
    const auto feed = std::make_shared<CReviewInfo>();
    feed->SetServerPath(folder);
    feed->SetUserId(address);
    if (!feed->ParseFeed(/*useLocalCopy=*/false))
        return EntryWithoutFeed(address);

    ReviewerEntry entry = EntryFromFeed(feed);
    entry.email = address;
    return entry;
}

} // namespace

ReviewErrorKind ProbeNetworkFolder(const CString& folder)
{
    DWORD result = Connect(folder, CONNECT_TEMPORARY);
    if (result == ERROR_SESSION_CREDENTIAL_CONFLICT) {
        WNetCancelConnection2W(folder, CONNECT_UPDATE_PROFILE, TRUE);
        result = Connect(folder, CONNECT_INTERACTIVE);
    }

    switch (result) {
    case NO_ERROR:
        return ErrorNone;
    case ERROR_INVALID_PASSWORD:
    case ERROR_LOGON_FAILURE:
        return ErrorSignIn;
    default:
        return ErrorNoResponse;
    }
}

ReviewErrorKind ScanNetworkFolder(const SyncDataItem& item, const CString& userEmail, ReviewErrorKind kind,
                                  ReviewerList& reviewers)
{
    bool readFeeds = kind != ErrorNoResponse && kind != ErrorSignIn && kind != ErrorOffline;

    Participants participants = CollectParticipants(item, userEmail);
    if (readFeeds) {
        for (const CString& fileName : FindFileNames(item.commentSource + L"//*.xml"))
            participants.Add(AddressOfReviewerFile(fileName));
    }
    if (!participants.UserFound())
        DropIdleOwnEntry(reviewers);

    for (const CString& address : participants.Addresses()) {
        reviewers.push_back(readFeeds ? ReadParticipant(item.commentSource, address)
                                      : EntryWithoutFeed(address));
        if (readFeeds && !reviewers.back().active && address.EqualsNoCase(item.from)) {
            kind = ErrorFilesMissing;
            readFeeds = false;
        }
    }
    return kind;
}

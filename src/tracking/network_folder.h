#pragma once

#include "tracking/review_status.h"
#include "tracking/sync_data.h"

// Reviews in a folder on a file share.

// Connects the folder, and leaves it connected. Windows may ask the user for credentials.
ReviewErrorKind ProbeNetworkFolder(const CString& folder);

// Adds the participants, and whoever else has a feed in the folder, to `reviewers`. No feed is read
// when `kind` says that the folder is out of reach. Answers the review's new kind.
ReviewErrorKind ScanNetworkFolder(const SyncDataItem& item, const CString& userEmail, ReviewErrorKind kind,
                                  ReviewerList& reviewers);

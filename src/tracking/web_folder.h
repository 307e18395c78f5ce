#pragma once

#include "tracking/review_status.h"
#include "tracking/sync_data.h"

// Reviews in a WebDAV folder, such as one on a SharePoint site.

// Writes a file into the folder and deletes it again.
ReviewErrorKind ProbeSharePointFolder(const CString& folderUrl);

// Adds whoever has a feed in the folder, then the other participants, to `reviewers`. The server is
// asked only when `kind` is ErrorNone. Answers the review's new kind.
ReviewErrorKind ScanSharePointFolder(const SyncDataItem& item, const CString& userEmail, ReviewErrorKind kind,
                                     ReviewerList& reviewers);

#pragma once

#include "tracking/review_status.h"
#include "tracking/sync_data.h"

// Reviews on the cloud service.

// Gets the user a token, unless `token` holds one already.
ReviewErrorKind ProbeCloudService(const CString& userEmail, CString& token);

// Adds whoever the service lists, then the other participants, to the record's reviewers. The service is
// asked only when the record's kind is ErrorNone. Answers the review's new kind. The caller holds
// g_csReviewStatus.
ReviewErrorKind RefreshCloudReviewers(const SyncDataItem& item, const CString& userEmail,
                                      ReviewStatusRecord& record);

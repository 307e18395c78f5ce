#pragma once

#include "tracking/review_status.h"

// Refreshes a review's record from the host's file and answers a copy of it. With `recount`, its
// reviewers and counts are read anew from its server too, which may take long and show prompts.
//
// When the host's file cannot be read, the answer is the record as listed; for a review that is not
// listed it is a blank one. For the main thread only.
ReviewStatusRecord GetReviewStatus(const CString& reviewID, bool recount);

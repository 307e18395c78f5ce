#pragma once

#include "framework/text.h"

// Tests whether a review's server can be reached, and stores the outcome in the review's record. It is
// meant for the workers: the list is not locked while the server is being probed.
void CheckReviewServer(const CString& reviewID);

#pragma once

#include "tracking/participants.h"
#include "tracking/review_info.h"
#include "tracking/review_status.h"

// The steps that the recounts of all shared reviews have in common.

// An active entry with the reviewer and the comments of a feed that has been read.
ReviewerEntry EntryFromFeed(std::shared_ptr<CReviewInfo> feed);
// The entry of somebody of whom only the address is known.
ReviewerEntry EntryWithoutFeed(const CString& address);

// The user's feed is read from the host's local copy, which is never older than that on the server.
void AddOwnReviewerEntry(const CString& commentSource, const CString& userEmail, ReviewerList& reviewers);
// For a user who turns out to be no participant: takes that entry back, unless it has a feed.
void DropIdleOwnEntry(ReviewerList& reviewers);

// Adds an entry for each participant who has none yet.
void AddMissingParticipants(const Participants& participants, ReviewerList& reviewers);

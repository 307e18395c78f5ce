#pragma once

#include "framework/lock.h"
#include "tracking/review_status.h"

// Guards the two globals below, the user's address and the cloud's endpoint table. It is taken before
// the request lock, never after it.
extern CTimedLock g_csReviewStatus;

// These two are never destroyed: a worker that was terminated may have left them half-written.
// One record for each review, in the order of the host's file.
extern ReviewStatusList& g_reviewStatusList;
// Holds the entries of the host's sync-data file.
extern CReviewInfo& g_reviewInfo;

// Builds the list anew from the host's file, without results or counts. When the file cannot be read,
// the list stays as it is.
void ReloadReviewStatusList();

// Never waits, so it may follow the end of the pool. While another thread has the lock, be it a
// terminated one, the list is left alone.
void ClearReviewStatusList();

// The caller of these two holds g_csReviewStatus, and keeps no pointer beyond it.

// Null when the review is not listed.
ReviewStatusRecord* FindReviewStatus(const CString& reviewID);
// Brings the entries of g_reviewInfo up to date. False when the host's file cannot be read.
bool RereadSyncData();

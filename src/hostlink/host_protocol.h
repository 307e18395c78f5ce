#pragma once

#include "framework/text.h"

class USharedMemory;

// The names that the program and its host agree on. The host spells them like this, "Reivew" included.

constexpr wchar_t kBroadcastStoreName[] = L"BroadcastShareReview";

constexpr wchar_t kCommandKey[] = L"BroadcastShareReviewCmd";
constexpr wchar_t kReviewIdKey[] = L"BroadcastShareReivew_ReviewID";
constexpr wchar_t kFolderKey[] = L"BroadcastShareReivew_Folder";
constexpr wchar_t kSuccessKey[] = L"BroadcastShareReview_SuccFlag";
constexpr wchar_t kProcessIdKey[] = L"BroadcastShareReivew_ProcessID";

// Any other text under kSuccessKey means success.
constexpr wchar_t kFailureFlag[] = L"0";

// A reply repeats the word of its command.
constexpr wchar_t kCmdViewComments[] = L"ViewComments";
constexpr wchar_t kCmdEmailAllReviewers[] = L"EmailAllReviewers";
constexpr wchar_t kCmdEmailInitiator[] = L"EmailInitiator";
constexpr wchar_t kCmdAddReviewers[] = L"AddReviewers";
constexpr wchar_t kCmdChangeDeadline[] = L"ChangeDeadline";
constexpr wchar_t kCmdEndReview[] = L"EndReview";
constexpr wchar_t kCmdStartNewReview[] = L"StartNewReviewWithSameReviewers";
constexpr wchar_t kCmdRemoveFile[] = L"RemoveFile";
constexpr wchar_t kCmdRemoveMoreFile[] = L"RemoveMoreFile";
constexpr wchar_t kCmdCreateFolder[] = L"CreateFolder";
constexpr wchar_t kCmdCreatePdf[] = L"CreatePDFFromOakmere";

// Between the review ids of kCmdRemoveMoreFile.
constexpr wchar_t kReviewIdSeparator = L'#';

// Not for the host: with this the program stops its own listener.
constexpr wchar_t kCmdProcessQuit[] = L"ProcessQuit";

// A slot is a key that has no value and is there for its events.
CString CommandSlot(bool editor);
CString ReplySlot(bool editor);

// Both are false when the event could not be signalled.

// Wakes one waiter, now or when it comes.
bool SignalOne(USharedMemory& store, const CString& slot);
// Wakes those that wait at this moment.
bool SignalAll(USharedMemory& store, const CString& slot);

#pragma once

#include "framework/text.h"
#include "hostlink/host_protocol.h"
#include "hostlink/shared_memory.h"

#include <memory>

// Asks the host for what only it can do. All of this is for the main thread.

// While it is null, every send fails.
extern std::unique_ptr<USharedMemory> g_pBroadcastStore;

// Leaves g_pBroadcastStore null when the dictionary cannot be opened.
void OpenBroadcastStore();

// Lets the main window keep its panes disabled while the host has a command in hand.
class IHostCommandObserver
{
public:
    // Comes before anything is written.
    virtual void OnCommandPending(const CString& word, const CString& argument) = 0;
    // The pending command did not reach the host, so no reply will come.
    virtual void OnCommandFailed() = 0;

protected:
    ~IHostCommandObserver() = default;
};

// Null for none.
void SetHostCommandObserver(IHostCommandObserver* observer);

// Each of these is true when the whole command was written and the host was signalled. An argument
// longer than USharedMemory::kMaxValueLength cannot be sent. Without signalOne, the signal goes to all
// who wait at that moment.
bool SendHostCommand(const CString& word, const CString& argument, bool signalOne = true);
bool SendHostFolderCommand(const CString& word, const CString& reviewId, const CString& folder,
                           bool signalOne = true);

bool SendViewComments(const CString& path);
bool SendEmailAllReviewers(const CString& reviewId);
bool SendEmailInitiator(const CString& reviewId);
bool SendAddReviewers(const CString& reviewId);
bool SendChangeDeadline(const CString& reviewId);
bool SendStartNewReviewWithSameReviewers(const CString& reviewId);
// An empty folder stands for the top level.
bool SendCreateFolder(const CString& reviewId, const CString& folder);

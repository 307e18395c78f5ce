#include "hostlink/host_commands.h"

#include "env/app_state.h"

#include <exception>
#include <optional>

std::unique_ptr<USharedMemory> g_pBroadcastStore;

namespace {

IHostCommandObserver* g_observer = nullptr;

struct Command
{
    CString word;
    CString argument;
    std::optional<CString> folder;
};

bool Deliver(USharedMemory& store, const Command& command, bool signalOne)
{
    try {
        store.setValue(kCommandKey, command.word);
        store.setValue(kReviewIdKey, command.argument);
        if (command.folder)
            store.setValue(kFolderKey, *command.folder);

        const CString slot = CommandSlot(CurrentApp().m_bHostIsEditor);
        return signalOne ? SignalOne(store, slot) : SignalAll(store, slot);
    } catch (const std::exception&) {
        return false;
    }
}

bool Send(const Command& command, bool signalOne)
{
    if (g_observer)
        g_observer->OnCommandPending(command.word, command.argument);
    const bool delivered = g_pBroadcastStore && Deliver(*g_pBroadcastStore, command, signalOne);
    if (!delivered && g_observer)
        g_observer->OnCommandFailed();
    return delivered;
}

} // namespace

void OpenBroadcastStore()
{
    try {
        g_pBroadcastStore = std::make_unique<USharedMemory>(kBroadcastStoreName);
    } catch (const std::exception&) {
        g_pBroadcastStore.reset();
    }
}

void SetHostCommandObserver(IHostCommandObserver* observer)
{
    g_observer = observer;
}

bool SendHostCommand(const CString& word, const CString& argument, bool signalOne)
{
    return Send({word, argument}, signalOne);
}

bool SendHostFolderCommand(const CString& word, const CString& reviewId, const CString& folder,
                           bool signalOne)
{
    return Send({word, reviewId, folder}, signalOne);
}

bool SendViewComments(const CString& path)
{
    return SendHostCommand(kCmdViewComments, path);
}

bool SendEmailAllReviewers(const CString& reviewId)
{
    return SendHostCommand(kCmdEmailAllReviewers, reviewId);
}

bool SendEmailInitiator(const CString& reviewId)
{
    return SendHostCommand(kCmdEmailInitiator, reviewId);
}

bool SendAddReviewers(const CString& reviewId)
{
    return SendHostCommand(kCmdAddReviewers, reviewId);
}

bool SendChangeDeadline(const CString& reviewId)
{
    return SendHostCommand(kCmdChangeDeadline, reviewId);
}

bool SendStartNewReviewWithSameReviewers(const CString& reviewId)
{
    return SendHostCommand(kCmdStartNewReview, reviewId);
}

bool SendCreateFolder(const CString& reviewId, const CString& folder)
{
    return SendHostFolderCommand(kCmdCreateFolder, reviewId, folder);
}

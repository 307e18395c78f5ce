#include "hostlink/host_listener.h"

#include "env/app_state.h"
#include "hostlink/host_protocol.h"
#include "hostlink/shared_memory.h"

#include <process.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace {

constexpr DWORD kFailedWaitPauseMs = 200;
constexpr DWORD kStopPatienceMs = 1000;
constexpr DWORD kStopRepeatMs = 50;

using MessageText = std::unique_ptr<wchar_t[]>;

CString OwnReplySlot()
{
    return ReplySlot(CurrentApp().m_bHostIsEditor);
}

CString OwnProcessId()
{
    return std::to_wstring(static_cast<int>(GetCurrentProcessId()));
}

MessageText CopyForMessage(const CString& text)
{
    auto copy = std::make_unique<wchar_t[]>(text.GetLength() + 1);
    std::ranges::copy(text.View(), copy.get());
    return copy;
}

void PostReply(HWND window, const HostReply& reply)
{
    MessageText word = CopyForMessage(reply.word);
    MessageText reviewId = CopyForMessage(reply.reviewId);
    if (PostMessageW(window, WM_USER_HOST_REPLY, reinterpret_cast<WPARAM>(word.get()),
                     reinterpret_cast<LPARAM>(reviewId.get()))) {
        word.release();
        reviewId.release();
    }
}

void Listen(HWND window)
{
    USharedMemory store(kBroadcastStoreName);
    const CString slot = OwnReplySlot();
    for (;;) {
        if (!store.waitForKey(slot)) {
            Sleep(kFailedWaitPauseMs);
            continue;
        }

        HostReply reply{.word = store.getValue(kCommandKey), .reviewId = store.getValue(kReviewIdKey)};
        if (reply.word == kCmdProcessQuit) {
            if (store.getValue(kProcessIdKey) == OwnProcessId())
                return;
            continue;
        }
        if (store.getValue(kSuccessKey) == kFailureFlag)
            reply.reviewId.Empty();
        PostReply(window, reply);
    }
}

unsigned WINAPI HostReplyListenerThread(void* window)
{
    try {
        Listen(static_cast<HWND>(window));
    } catch (const std::exception&) {
        // The dictionary is out of reach or damaged, so there is nothing more to hear.
    }
    return 0;
}

void RequestStop(std::optional<USharedMemory>& store)
{
    try {
        if (!store)
            store.emplace(kBroadcastStoreName);
        store->setValue(kCommandKey, kCmdProcessQuit);
        store->setValue(kProcessIdKey, OwnProcessId());
        SignalAll(*store, OwnReplySlot());
    } catch (const std::exception&) {
        // The listener ends by termination instead.
    }
}

} // namespace

HostReply TakeHostReply(WPARAM wParam, LPARAM lParam)
{
    const MessageText word(reinterpret_cast<wchar_t*>(wParam));
    const MessageText reviewId(reinterpret_cast<wchar_t*>(lParam));
    return {.word = word.get(), .reviewId = reviewId.get()};
}

UniqueHandle StartHostListener(HWND window)
{
    return UniqueHandle(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, HostReplyListenerThread, window, 0, nullptr)));
}

void StopHostListener(UniqueHandle listener)
{
    if (!listener)
        return;

    // Open to the end: if the request needed a new mapping, that would go with this dictionary.
    std::optional<USharedMemory> store;
    // The signal reaches only a listener that is waiting, and not one that is still starting up or is
    // busy with a reply, so it is repeated.
    for (DWORD waited = 0; waited < kStopPatienceMs; waited += kStopRepeatMs) {
        RequestStop(store);
        if (WaitForSingleObject(listener.get(), kStopRepeatMs) != WAIT_TIMEOUT)
            return;
    }
    TerminateThread(listener.get(), 0);
}

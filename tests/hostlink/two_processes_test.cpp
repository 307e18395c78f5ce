#include "driver/child_process.h"
#include "env/app_state.h"
#include "hostlink/host_protocol.h"
#include "hostlink/peer/writing.h"
#include "hostlink/reply_window.h"
#include "support/files.h"
#include "support/printers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

namespace {

driver::ChildProcess StartPeer(const CString& role)
{
    return {BuildPath(L"tests\\hostlink_peer.exe"), {role}};
}

bool PeerSignals(USharedMemory& store, const CString& key)
{
    const auto deadline = std::chrono::milliseconds(kTestDeadline);
    return WaitForSingleObject(store.autoEvent(key), deadline.count()) == WAIT_OBJECT_0;
}

TEST(TwoProcesses, LoseNothingWhenBothWriteAtOnce)
{
    USharedMemory store(L"Test");
    const driver::ChildProcess peer = StartPeer(L"write");
    ASSERT_TRUE(PeerSignals(store, L"ready"));
    EXPECT_TRUE(WriteManyValues(store, L"test"));

    ASSERT_TRUE(PeerSignals(store, L"written"));
    EXPECT_TRUE(HoldsValuesOfRound(store, L"test", kWritingRounds));
    EXPECT_TRUE(HoldsValuesOfRound(store, L"peer", kWritingRounds));
    SetEvent(store.autoEvent(L"end"));
    EXPECT_EQ(peer.AwaitExitCode(), 0u);
}

TEST(TwoProcesses, GoOnWhenOneIsKilledWithTheMutex)
{
    USharedMemory store(L"Test");
    store.setValue(L"k", L"before");
    driver::ChildProcess peer = StartPeer(L"hold");
    ASSERT_TRUE(PeerSignals(store, L"ready"));
    const UniqueHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, L"Test_mutex"));
    ASSERT_EQ(WaitForSingleObject(mutex.get(), 0), DWORD{WAIT_TIMEOUT});

    peer.Kill();
    EXPECT_EQ(store.getValue(L"k"), L"before");
    // The abandoned mutex has to be passed on like any other.
    const driver::ChildProcess next = StartPeer(L"hold");
    EXPECT_TRUE(PeerSignals(store, L"ready"));
}

TEST(TwoProcesses, EachStopTheirOwnListenerOnly)
{
    const AppState app;
    USharedMemory store(kBroadcastStoreName);
    ReplyWindow window;
    const auto exchange = [&](const CString& id) {
        // The id goes first, in case the listener is late in looking at the other's request.
        store.setValue(kReviewIdKey, id);
        store.setValue(kCommandKey, kCmdEndReview);
        SignalOne(store, ReplySlot(false));
        EXPECT_EQ(window.NextReply(), ReplyWindow::Reply(kCmdEndReview, id));
    };
    exchange(L"before");

    const driver::ChildProcess peer = StartPeer(L"listen-and-stop");
    EXPECT_EQ(peer.AwaitExitCode(), 0u);
    ASSERT_EQ(store.getValue(kProcessIdKey), CString(std::to_wstring(peer.Id())));
    exchange(L"after");
}

// In the peer, because a terminated thread leaves its dictionary open for the life of the process.
TEST(TwoProcesses, AListenerThatCannotWaitRestsAndIsTerminated)
{
    USharedMemory store(L"Test");
    const UniqueHandle notAnEvent(
        CreateMutexW(nullptr, FALSE, L"BroadcastShareReview_a_" + ReplySlot(false)));

    // Nothing reaches this listener, so it has the whole second of the stop in which to spin.
    EXPECT_EQ(StartPeer(L"listen-and-stop").AwaitExitCode(), 0u);
    EXPECT_LT(std::stoi(store.getValue(L"milliseconds").GetString()), 250);
}

} // namespace

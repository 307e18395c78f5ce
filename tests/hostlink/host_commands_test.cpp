#include "hostlink/host_commands.h"

#include "env/app_state.h"
#include "hostlink/raw_mapping.h"
#include "support/printers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <future>

// The names are spelled out here, so that a slip in the program's constants shows.

namespace {

constexpr wchar_t kEditorEvent[] = L"BroadcastShareReview_a_BroadcastShareReviewSlot_Atelier";
constexpr wchar_t kViewerEvent[] = L"BroadcastShareReview_a_BroadcastShareReviewSlot_Lookout";

bool TakeSignal(const UniqueHandle& event)
{
    return WaitForSingleObject(event.get(), 0) == WAIT_OBJECT_0;
}

class HostCommands : public testing::Test, IHostCommandObserver
{
protected:
    HostCommands()
    {
        m_app.m_bHostIsEditor = 1;
        OpenBroadcastStore();
        SetHostCommandObserver(this);
    }

    ~HostCommands() override
    {
        SetHostCommandObserver(nullptr);
        g_pBroadcastStore.reset();
    }

    void OnCommandPending(const CString& word, const CString&) override { m_observed.push_back(word); }
    void OnCommandFailed() override { m_observed.push_back(L"failed"); }

    AppState m_app;
    UniqueHandle m_editorEvent{CreateEventW(nullptr, FALSE, FALSE, kEditorEvent)};
    UniqueHandle m_viewerEvent{CreateEventW(nullptr, FALSE, FALSE, kViewerEvent)};
    CStringArray m_observed;
};

TEST_F(HostCommands, WriteTheKeysAndSignalTheSlotOfTheEdition)
{
    USharedMemory host(L"BroadcastShareReview");
    for (const int editor : {2, 0}) {
        m_app.m_bHostIsEditor = editor;
        const CString folder = editor ? L"Drafts" : L"";

        EXPECT_TRUE(SendCreateFolder(L"r1", folder));
        EXPECT_EQ(host.getValue(L"BroadcastShareReviewCmd"), L"CreateFolder");
        EXPECT_EQ(host.getValue(L"BroadcastShareReivew_ReviewID"), L"r1");
        EXPECT_EQ(host.getValue(L"BroadcastShareReivew_Folder"), folder);
        EXPECT_EQ(TakeSignal(m_editorEvent), editor != 0);
        EXPECT_EQ(TakeSignal(m_viewerEvent), editor == 0);
    }
    EXPECT_EQ(m_observed, (CStringArray{L"CreateFolder", L"CreateFolder"}));
}

TEST_F(HostCommands, CanPulseTheManualEventInstead)
{
    const UniqueHandle event(
        CreateEventW(nullptr, TRUE, FALSE, L"BroadcastShareReview_m_BroadcastShareReviewSlot_Atelier"));
    auto woken = std::async(std::launch::async, [&] {
        return WaitForSingleObject(event.get(), std::chrono::milliseconds(kTestDeadline).count());
    });

    EXPECT_TRUE(WaitUntil([&] {
        return SendHostCommand(kCmdEndReview, L"r1", false)
               && woken.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    EXPECT_EQ(woken.get(), WAIT_OBJECT_0);
    EXPECT_FALSE(TakeSignal(event));
    EXPECT_FALSE(TakeSignal(m_editorEvent));
}

TEST_F(HostCommands, AreNotSignalledUnlessWrittenWhole)
{
    EXPECT_FALSE(SendViewComments(Pattern(2042)));
    EXPECT_FALSE(SendCreateFolder(L"r1", Pattern(2042)));
    RawMapping(L"BroadcastShareReview_sm0").Put(8, Ints({-100}));
    EXPECT_FALSE(SendAddReviewers(L"r1"));

    EXPECT_FALSE(TakeSignal(m_editorEvent));
    EXPECT_EQ(m_observed, (CStringArray{L"ViewComments", L"failed", L"CreateFolder", L"failed",
                                        L"AddReviewers", L"failed"}));
}

TEST_F(HostCommands, FailWithoutTheEventOrTheDictionary)
{
    // An object of another kind makes a name unusable.
    m_editorEvent.reset();
    const UniqueHandle notAnEvent(CreateMutexW(nullptr, FALSE, kEditorEvent));
    EXPECT_FALSE(SendEmailInitiator(L"r1"));

    g_pBroadcastStore.reset();
    const UniqueHandle notAMapping(CreateMutexW(nullptr, FALSE, L"BroadcastShareReview_sm0"));
    OpenBroadcastStore();
    EXPECT_EQ(g_pBroadcastStore, nullptr);
    EXPECT_FALSE(SendChangeDeadline(L"r1"));

    EXPECT_EQ(m_observed, (CStringArray{L"EmailInitiator", L"failed", L"ChangeDeadline", L"failed"}));
}

} // namespace

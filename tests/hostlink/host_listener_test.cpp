#include "hostlink/host_listener.h"

#include "env/app_state.h"
#include "hostlink/raw_mapping.h"
#include "hostlink/reply_window.h"
#include "hostlink/shared_memory.h"
#include "support/printers.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <optional>

// The names are spelled out here, so that a slip in the program's constants shows.

namespace {

using Reply = ReplyWindow::Reply;

constexpr wchar_t kEditorSlot[] = L"BroadcastShareReviewSlot_SuccReply_Atelier";
constexpr wchar_t kViewerSlot[] = L"BroadcastShareReviewSlot_SuccReply_Lookout";

class HostListener : public testing::Test
{
protected:
    void WriteReply(const CString& word, const CString& id, const CString& flag)
    {
        m_host->setValue(L"BroadcastShareReviewCmd", word);
        m_host->setValue(L"BroadcastShareReivew_ReviewID", id);
        m_host->setValue(L"BroadcastShareReview_SuccFlag", flag);
    }

    AppState m_app;
    std::optional<USharedMemory> m_host{L"BroadcastShareReview"};
};

TEST_F(HostListener, PostsEachReplyAndDropsTheIdOfAFailure)
{
    static_assert(WM_USER_HOST_REPLY == 0x7E9);
    for (const int editor : {1, 0}) {
        m_app.m_bHostIsEditor = editor;
        ReplyWindow window;
        for (const CString flag : {L"1", L"0", L"00", L" 0", L""}) {
            WriteReply(L"ChangeDeadline", L"r1", flag);
            SetEvent(m_host->autoEvent(editor ? kEditorSlot : kViewerSlot));
            EXPECT_EQ(window.NextReply(), Reply(L"ChangeDeadline", flag == L"0" ? L"" : L"r1"));
        }
    }
}

TEST_F(HostListener, HearsAPulseOfTheManualEventToo)
{
    ReplyWindow window;
    WriteReply(L"RemoveFile", L"r1", L"1");
    const UniqueHandle event(
        CreateEventW(nullptr, TRUE, FALSE, CString(L"BroadcastShareReview_m_") + kViewerSlot));

    ASSERT_TRUE(WaitUntil([&] { return PulseEvent(event.get()) && window.HasReply(); }));
    EXPECT_EQ(window.NextReply(), Reply(L"RemoveFile", L"r1"));
}

TEST_F(HostListener, StopsByItselfEvenWhenItWasNotWaitingYet)
{
    for (int round = 0; round < 5; ++round) {
        StopHostListener(StartHostListener(nullptr));
        EXPECT_EQ(m_host->getValue(L"BroadcastShareReviewCmd"), L"ProcessQuit");
        EXPECT_EQ(m_host->getValue(L"BroadcastShareReivew_ProcessID"),
                  CString(std::to_wstring(GetCurrentProcessId())));
    }
    m_host.reset();
    EXPECT_FALSE(RawMapping::Exists(L"BroadcastShareReview_sm0")) << "a terminated thread closes nothing";
}

TEST_F(HostListener, EndsWhenTheDictionaryIsDamaged)
{
    ReplyWindow window;
    RawMapping(L"BroadcastShareReview_sm0").Put(8, Ints({-100}));
    SetEvent(m_host->autoEvent(kViewerSlot));

    EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(window.Listener(), 0) == WAIT_OBJECT_0; }));
    EXPECT_FALSE(window.HasReply());
}

} // namespace

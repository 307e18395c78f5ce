#include "support/sample_host.h"

#include "env/dates.h"
#include "env/host_environment.h"
#include "hostlink/host_commands.h"
#include "hostlink/raw_mapping.h"
#include "hostlink/reply_window.h"
#include "sample_host/data/sample_profile.h"
#include "support/files.h"
#include "support/host_profile.h"
#include "support/printers.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace {

using Reply = ReplyWindow::Reply;
using testing::Contains;
using testing::HasSubstr;

// This process in Oakmere's place, with a sample host that has the given reviews.
class Conversation
{
public:
    Conversation(bool editor, const std::vector<SampleReview>& reviews) : m_app(editor), m_profile(editor)
    {
        m_profile.WriteReviews(reviews);
        m_host.emplace(SampleHostOptions{.editor = editor, .startProgram = false});
        OpenBroadcastStore();
    }

    ~Conversation() { g_pBroadcastStore.reset(); }

    SampleHost& Host() { return *m_host; }
    ReplyWindow& Window() { return m_window; }
    std::vector<SampleReview> Reviews() const { return m_profile.ReadReviews(); }

    void ExpectExchange(bool sent, const SeenCommand& command)
    {
        ASSERT_TRUE(sent);
        EXPECT_EQ(m_host->NextCommand(), command);
        EXPECT_EQ(m_window.NextReply(), Reply(command.word, command.argument));
    }

private:
    HostProfile m_app;
    SampleProfile m_profile;
    std::optional<SampleHost> m_host;
    ReplyWindow m_window;
};

void ExchangeEveryCommand(bool editor)
{
    const CString id = Pattern(2000);
    const CString others[] = {Pattern(1000, 1), Pattern(1000, 2), Pattern(1000, 3)};
    const CString deadline = SampleStamp(std::chrono::weeks(1));
    Conversation talk(editor, {{.reviewID = others[0]},
                               {.reviewID = id, .deadDate = deadline, .to = L"ann@example.com"},
                               {.reviewID = others[1]},
                               {.reviewID = others[2]}});
    // With these in the way, every long argument lands beyond the sixteenth mapping.
    for (int number = 0; number < 16; ++number)
        g_pBroadcastStore->setValue(std::to_wstring(number), Pattern(1500, number));
    ASSERT_FALSE(RawMapping::Exists(L"BroadcastShareReview_sm10"));

    const CString document = Pattern(USharedMemory::kMaxValueLength);
    talk.ExpectExchange(SendViewComments(document), {L"ViewComments", document});
    EXPECT_TRUE(RawMapping::Exists(L"BroadcastShareReview_sm10"));
    talk.ExpectExchange(SendEmailAllReviewers(id), {L"EmailAllReviewers", id});
    talk.ExpectExchange(SendEmailInitiator(id), {L"EmailInitiator", id});

    talk.ExpectExchange(SendHostCommand(kCmdRemoveFile, others[0]), {L"RemoveFile", others[0]});
    EXPECT_EQ(talk.Reviews().size(), 3u);
    const CString both = others[1] + L"#" + others[2];
    talk.ExpectExchange(SendHostCommand(kCmdRemoveMoreFile, both), {L"RemoveMoreFile", both});
    ASSERT_EQ(talk.Reviews().size(), 1u);

    talk.ExpectExchange(SendCreateFolder(id, L" R&D <1>"), {L"CreateFolder", id, L" R&D <1>"});
    EXPECT_EQ(talk.Reviews()[0].folder, L" R&D <1>");
    talk.ExpectExchange(SendAddReviewers(id), {L"AddReviewers", id});
    EXPECT_EQ(talk.Reviews()[0].addedTo, L"added1@example.com");
    talk.ExpectExchange(SendChangeDeadline(id), {L"ChangeDeadline", id});
    EXPECT_GT(talk.Reviews()[0].deadDate, deadline);
    talk.ExpectExchange(SendHostCommand(kCmdEndReview, id), {L"EndReview", id});
    EXPECT_FALSE(IsBeforeDeadline(talk.Reviews()[0].deadDate));

    talk.ExpectExchange(SendStartNewReviewWithSameReviewers(id), {L"StartNewReviewWithSameReviewers", id});
    const std::vector<SampleReview> reviews = talk.Reviews();
    ASSERT_EQ(reviews.size(), 2u);
    EXPECT_EQ(reviews[0].index, 1);
    EXPECT_EQ(reviews[1].index, 2);
    EXPECT_EQ(reviews[1].reviewID, id + L"-2");
    EXPECT_EQ(reviews[1].to, L"ann@example.com");
    EXPECT_TRUE(IsBeforeDeadline(reviews[1].deadDate));

    const ScratchFolder folder;
    const CString page = folder.Path() + L"page.htm";
    const CString pointer = folder.Path() + L"pointer.tmp";
    WriteTestFile(page, "<html>");
    WriteTestFile(pointer,
                  {reinterpret_cast<const char*>(page.GetString()), page.GetLength() * sizeof(wchar_t)});
    talk.ExpectExchange(SendHostCommand(kCmdCreatePdf, pointer), {L"CreatePDFFromOakmere", pointer});
    EXPECT_THAT(talk.Host().Output(), Contains(L"page\t" + page + L"\t6"));
}

TEST(SampleHostReplies, ToEveryCommandAsTheEditingEdition)
{
    ExchangeEveryCommand(true);
}

TEST(SampleHostReplies, ToEveryCommandAsTheViewingEdition)
{
    ExchangeEveryCommand(false);
}

TEST(SampleHostReplies, CanBeHeldReleasedAndFailed)
{
    Conversation talk(true, {{.reviewID = L"a"}, {.reviewID = L"b"}});
    SampleHost& host = talk.Host();
    const Reply failure(kCmdRemoveFile, L"");

    host.HoldReply();
    SendHostCommand(kCmdRemoveFile, L"a");
    EXPECT_EQ(host.NextCommand(), (SeenCommand{kCmdRemoveFile, L"a"}));
    EXPECT_EQ(talk.Reviews().size(), 2u);
    host.ReleaseReply();
    EXPECT_EQ(talk.Window().NextReply(), Reply(kCmdRemoveFile, L"a"));

    host.HoldReply();
    SendHostCommand(kCmdRemoveFile, L"b");
    host.NextCommand();
    host.FailReply();
    EXPECT_EQ(talk.Window().NextReply(), failure);

    host.FailReply();
    SendHostCommand(kCmdRemoveFile, L"b");
    EXPECT_EQ(talk.Window().NextReply(), failure);

    SendHostCommand(kCmdRemoveMoreFile, L"b#unknown");
    EXPECT_EQ(talk.Window().NextReply(), Reply(kCmdRemoveMoreFile, L""));
    EXPECT_EQ(talk.Reviews().size(), 1u);
}

// The peer stands in for Oakmere.
class SampleHostStart : public testing::Test
{
protected:
    void ExpectArguments(const SampleHost& host, const CString& key, const CString& flags)
    {
        ASSERT_TRUE(WaitUntil([&] { return !m_peer.getValue(L"arguments").IsEmpty(); }));
        EXPECT_EQ(m_peer.getValue(L"arguments"), L"runoakmere|" + BuildPath(L"tools\\sample_host.exe") + L"|"
                                                     + key + L"|" + std::to_wstring(host.HostId()) + L"|"
                                                     + flags);
    }

    void EndProgram(const CString& code)
    {
        m_peer.setValue(L"end", code);
        SetEvent(m_peer.autoEvent(L"end"));
    }

    const CString m_program = BuildPath(L"tests\\hostlink_peer.exe");
    USharedMemory m_peer{L"Test"};
};

TEST_F(SampleHostStart, FillsAFreshProfileAndEndsWithTheProgram)
{
    const HostProfile app(true);
    SampleHost host({.hideReviewActions = true,
                     .userEmail = L"me@example.com",
                     .selectKey = L"a \"b\\",
                     .program = m_program});
    ExpectArguments(host, L"a \"b\\", L"1|1|");
    EXPECT_EQ(ReadHostIdentity(L"csEmailAddress"), L"me@example.com");
    EXPECT_THAT(ReadTestFile(GetCollabDataFolder() + L"CollabSyncData.xml"),
                HasSubstr("<from>me@example.com</from>"));

    EndProgram(L"7");
    EXPECT_EQ(host.WaitForProgramExit(), 7u);
    EXPECT_EQ(host.WaitForHostExit(), 0u);
    EXPECT_THAT(host.Output(), Contains(CString(L"ended\t" + std::to_wstring(host.ProgramId()) + L"\t7")));
}

TEST_F(SampleHostStart, StartsOnRequestAndLeavesTheProgramRunningWhenItQuits)
{
    const HostProfile app(false);
    SampleHost host({.editor = false, .program = m_program, .startProgram = false});
    const DWORD program = host.StartProgram(L"");
    ExpectArguments(host, L"", L"0|");

    host.Quit();
    EndProgram(L"3");
    EXPECT_EQ(host.WaitForProgramExit(program), 3u);
}

TEST_F(SampleHostStart, RefusesTheProfileOfAnotherHost)
{
    constexpr char kForeign[] = "<Reviews><SyncData><reviewID>real</reviewID></SyncData></Reviews>";
    for (const bool hasReviews : {true, false}) {
        HostProfile app(true);
        app.SetUserEmail(L"real@example.com");
        const CString file = GetCollabDataFolder() + L"CollabSyncData.xml";
        if (hasReviews)
            WriteTestFile(file, kForeign);

        SampleHost host({.userEmail = L"me@example.com", .program = m_program});
        EXPECT_EQ(host.WaitForHostExit(), 1u);
        EXPECT_EQ(host.ProgramId(), 0u);
        EXPECT_EQ(ReadTestFile(file), hasReviews ? kForeign : "");
        EXPECT_EQ(ReadHostIdentity(L"csEmailAddress"), L"real@example.com");
    }
}

TEST(SampleHostData, PutsTheLocalFeedWhereOakmereLooks)
{
    const HostProfile app(true);
    const SampleProfile profile(true);
    const SampleFeed feed{.email = L"me@example.com", .displayName = L"Me", .comments = 2};
    const std::pair<CString, CString> cases[] = {
        {L"\\\\server\\share\\Plan", L"Plan\\"}, {L"http://server/dav/Web", L"Web\\"}, {L"cloud", L""}};

    for (const auto& [source, folder] : cases) {
        profile.WriteLocalFeed({.commentSource = source}, feed);
        EXPECT_THAT(
            ReadTestFile(GetCollabDataFolder() + L"LocalSyncData\\" + folder + L"me.at.example.com.xml"),
            HasSubstr("<item><text name=\"me@example.com-2\" title=\"Me (me@example.com)\"/></item>"));
    }
}

} // namespace

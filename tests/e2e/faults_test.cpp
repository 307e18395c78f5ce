// What the world does to the program. The fixture sees to it that each run ends with exit code 0.

#include "driver/window.h"
#include "e2e/server_test.h"
#include "framework/file.h"
#include "sample_host/data/sample_profile.h"
#include "support/files.h"
#include "support/prompts.h"
#include "support/scripted_server.h"
#include "ui/main_window_timers.h"

#include <atomic>
#include <filesystem>
#include <thread>

using namespace driver;
using testing::AllOf;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

namespace {

void Kill(const SampleHost& host)
{
    const UniqueHandle process{OpenProcess(PROCESS_TERMINATE, FALSE, host.HostId())};
    ASSERT_TRUE(TerminateProcess(process.get(), 1));
}

void SendCopyData(const RunningApp& app, std::wstring_view text, std::size_t bytesLeftOut = 0)
{
    const COPYDATASTRUCT data{.cbData = text.size() * sizeof(wchar_t) - bytesLeftOut,
                              .lpData = const_cast<wchar_t*>(text.data())};
    Ask(app.Handle(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

CString SecondStartText(const CString& key, const CString& hostId)
{
    return L"Oakmere.exe|runoakmere|host.exe|" + key + L"|" + hostId + L"|1|";
}

void ExpectPageOf(const RunningApp& app, const CString& review)
{
    EXPECT_EVENTUALLY(app.PageText(), AllOf(Shows(L"> " + review + L"\n"),
                                            Shows(L"bob@example.com\tBob\t" + review + L"\t0 / 3\t")));
}

class Faults : public ServerTest
{
protected:
    // Reviews on every kind of server. Bob's title tells whose rows a page shows.
    std::vector<SampleReview> ReviewsEverywhere() const
    {
        const auto bobIn = [](const CString& review) {
            return std::vector<SampleFeed>{
                {.email = L"bob@example.com", .displayName = L"Bob", .title = review, .comments = 3}};
        };
        std::vector reviews{InNetworkFolder(SentReview(L"Share"), bobIn(L"Share")),
                            InWebFolder(SentReview(L"Web"), bobIn(L"Web")),
                            InCloud(SentReview(L"Cloud"), bobIn(L"Cloud")),
                            InWebFolder(JoinedReview(L"Joint"), bobIn(L"Joint")), JoinedReview(L"Mail")};
        SampleProfile(true).WriteLocalFeed(reviews.front(), {.email = kUserEmail, .comments = 1});
        return reviews;
    }

    // The bytes and the time of writing of every file in the host's data folder and on the share.
    auto HostFiles() const
    {
        namespace fs = std::filesystem;
        const fs::path syncData = SampleProfile(true).SyncDataPath().GetString();
        std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
        for (const fs::path& folder :
             {syncData.parent_path(), fs::path(m_share.Path().GetString()) / L"Share"}) {
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file())
                    files[entry.path()] = {ReadTestFile(entry.path().native()), entry.last_write_time()};
            }
        }
        return files;
    }
};

TEST_F(Faults, EndsWhenItsHostIsKilledWithACommandInHand)
{
    RunningApp& app = Start({SentReview(L"Budget")});
    app.Host().HoldReply();
    app.OpenMenu(L"Budget").Choose(L"Add Reviewers");
    app.Host().NextCommand();
    EXPECT_FALSE(app.ArePanesEnabled());

    Kill(app.Host());
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

TEST_F(Faults, StopsWaitingForAKilledHostWhileAnotherLivesOn)
{
    RunningApp& app = Start({InNetworkFolder(SentReview(L"Budget"))}, {.selectKey = L"Budget"});
    app.Host().HoldReply();
    EXPECT_EVENTUALLY(app.PageText(), Shows(L"\tRequired\n"));
    app.PressPageButton(L"Change Deadline");
    app.Host().NextCommand();
    SampleHost survivor({.stay = true});
    ASSERT_THAT(survivor.WaitForProgramExit(), Optional(0u));
    EXPECT_FALSE(app.ArePanesEnabled());

    Kill(app.Host());
    app.PressPageButton(L"Email All Reviewers");
    EXPECT_EQ(survivor.NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Budget"}));

    // The last host goes while the page's script is waiting for the user.
    app.PressPageButton(L"End Review");
    app.Dialog();
    Kill(survivor);
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

TEST_F(Faults, WorksOnAndClosesWhileAWebServerNeverAnswers)
{
    const ScriptedServer server({NeverAnswer()});
    std::vector reviews = ReviewsEverywhere();
    std::erase_if(reviews, [](const SampleReview& review) { return review.type == L"QuenorCloud"; });
    // More of them than there are workers.
    for (int number = 0; number < 12; ++number)
        reviews.push_back(AtOrigin(JoinedReview(L"Silent" + std::to_wstring(number)), server.Origin()));
    RunningApp& app = Start(reviews);
    const auto files = HostFiles();
    app.Select(L"Silent0");
    EXPECT_EVENTUALLY(server.Requests(), Not(IsEmpty()));

    app.Select(L"Share");
    ExpectPageOf(app, L"Share");
    app.Select(L"Joined");
    EXPECT_EVENTUALLY(app.ReviewList().Rows(), testing::SizeIs(14));

    app.Close();
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
    EXPECT_EQ(HostFiles(), files);
}

// The recount runs on the window's own thread, so the window goes only once the request has timed out.
TEST_F(Faults, ClosesAfterAServerFellSilentDuringARecount)
{
    const ScriptedServer server([](const std::string& request) {
        return request.starts_with("PROPFIND") ? NeverAnswer() : HttpReply(200);
    });
    RunningApp& app = Start({AtOrigin(SentReview(L"Budget"), server.Origin())});
    SendCopyData(app, SecondStartText(L"Budget", std::to_wstring(app.Host().HostId())).View());
    EXPECT_EVENTUALLY(server.Requests(), testing::Contains(testing::StartsWith("PROPFIND")));

    app.Close();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(app.Handle()); }, 3 * kTestDeadline));
}

// The worker that asks holds both the status list and the request lock, and is terminated with them.
TEST_F(Faults, ClosesWhileTheCertificateQuestionIsOpen)
{
    RunningApp& app = Start(ReviewsEverywhere(), {.selectKey = L"Cloud"});
    Await("the certificate question", [&] { return FindCertificateQuestion(app.Process()); });
    app.FireTimer(TIMER_RELOAD);
    SendCopyData(app, SecondStartText(L"Web", std::to_wstring(app.Host().HostId())).View());

    app.Close();
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

TEST_F(Faults, KeepsItsReviewsWhileTheHostRewritesItsFile)
{
    const std::vector reviews = ReviewsEverywhere();
    RunningApp& app = Start(reviews);
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES, app.Process());
    const CStringArray outline = app.NavigationTree().Outline();

    // Not with the mouse: the certificate question may come up under it at any moment.
    const auto select = [&](const CString& key) {
        SendCopyData(app, SecondStartText(key, std::to_wstring(app.Host().HostId())).View());
        EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), key);
    };

    // In place and piece by piece, so that a reader finds the file locked, empty, cut off or whole.
    const std::string whole = SyncDataXml(reviews);
    const CString path = SampleProfile(true).SyncDataPath();
    std::atomic<int> rewrites = 0;
    std::jthread host([&](const std::stop_token& stop) {
        const std::size_t lengths[] = {0, whole.size() / 2, whole.rfind('<'), whole.size(), whole.size()};
        while (!stop.stop_requested()) {
            for (const std::size_t length : lengths) {
                CFile file;
                while (!file.Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS))
                    Sleep(1);
                file.Write(std::string_view(whole).substr(0, length));
                file.Close();
                Sleep(3);
            }
            ++rewrites;
        }
    });
    for (int round = 0; round < 3 || rewrites < 50; ++round) {
        for (const wchar_t* label : {L"Sent", L"Web", L"Joined", L"Share", L"Cloud"}) {
            select(label);
            app.FireTimer(TIMER_RELOAD);
        }
    }
    host = {};

    EXPECT_EVENTUALLY(app.NavigationTree().Outline(), outline);
    for (const wchar_t* review : {L"Share", L"Web", L"Cloud", L"Joint"}) {
        select(review);
        ExpectPageOf(app, review);
    }
    EXPECT_EQ(ReadTestFile(path), whole);
}

TEST_F(Faults, KeepsUpWithRapidSelectionsReloadsAndSecondStarts)
{
    RunningApp& app = Start(ReviewsEverywhere(), {.selectKey = L"Cloud"});
    {
        const PromptAnswerer user = AnswerCertificateQuestions(IDYES, app.Process());
        ExpectPageOf(app, L"Cloud");
    }
    const auto files = HostFiles();
    const CStringArray outline = app.NavigationTree().Outline();
    const CString hostId = std::to_wstring(app.Host().HostId());

    std::vector<DWORD> secondStarts;
    for (const wchar_t* key : {L"Joint", L"Share", L"no such review", L"Mail"}) {
        secondStarts.push_back(app.Host().StartProgram(key));
        for (const WORD direction : {VK_DOWN, VK_UP}) {
            for (std::size_t step = 0; step < outline.size(); ++step)
                PostMessageW(app.NavigationTree().Handle(), WM_KEYDOWN, direction, 0);
            app.FireTimer(TIMER_RELOAD);
            SendCopyData(app, SecondStartText(key, hostId).View());
        }
    }
    for (const DWORD process : secondStarts)
        EXPECT_THAT(app.Host().WaitForProgramExit(process), Optional(0u));

    // Once this has been acted on, so have the keys that were posted before it.
    PostMessageW(app.Handle(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsZoomed(app.Handle()); }));
    SendCopyData(app, SecondStartText(L"Web", hostId).View());
    EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), L"Web");
    ExpectPageOf(app, L"Web");
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(), outline);

    app.Close();
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
    EXPECT_EQ(HostFiles(), files);
}

TEST_F(Faults, IgnoresMalformedMessagesOfASecondStart)
{
    RunningApp& app = Start({SentReview(L"Budget"), JoinedReview(L"Contract")}, {.selectKey = L"Budget"});
    // Were this process taken for a host, the program would not end below.
    const std::wstring good(SecondStartText(L"Contract", std::to_wstring(GetCurrentProcessId())).View());

    const std::wstring texts[] = {
        L"",
        L"no bar",
        L"||||||",
        L"|" + good,
        good + L"1|too many|",
        good.substr(0, good.size() - 1),
        std::wstring(good).replace(good.find(L"run"), 3, L"RUN"),
        std::wstring(good).insert(good.find(L"host"), 1, L'\0'),
        std::wstring(100'000, L'\xD800'),
        L"x" + std::wstring(100'000, L'|'),
    };
    for (const std::wstring& text : texts)
        SendCopyData(app, text);
    SendCopyData(app, good, 1);
    SendCopyData(app, {});
    // Well formed, but no process has such an id.
    for (const wchar_t* hostId : {L"", L"none", L"-1", L"99999999999999999999"})
        SendCopyData(app, SecondStartText(L"", hostId).View());

    EXPECT_EVENTUALLY(app.PageText(), Shows(L"Budget\n"));
    EXPECT_EQ(app.NavigationTree().SelectedLabel(), L"Budget");
    app.Host().Quit();
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

} // namespace

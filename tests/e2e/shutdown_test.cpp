#include "driver/input.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "e2e/online.h"
#include "hostlink/host_protocol.h"
#include "support/prompts.h"
#include "support/scripted_server.h"
#include "ui/main_window_timers.h"

using namespace driver;
using testing::Optional;

namespace {

// Digest is the scheme for which the program itself asks the user.
const ScriptedReply kChallenge = HttpReply(401, "", "WWW-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n");

// A worker writes and deletes a file, and then the main thread's recount lists the folder.
ScriptedReply ChallengeTheRecount(const std::string& request)
{
    return request.starts_with("PROPFIND") ? kChallenge : HttpReply(200);
}

class Shutdown : public AppTest
{
protected:
    static std::unique_ptr<SampleHost> HostShowingAReviewOn(const ScriptedServer& server)
    {
        WriteProfile({OnServer(SentReview(L"Budget"), server.Origin() + L"/Budget", L"SharePoint")});
        return std::make_unique<SampleHost>(SampleHostOptions{.selectKey = L"Budget"});
    }

    static HWND AwaitPrompt(const RunningApp& app)
    {
        return Await("the sign-in prompt", [&] { return FindCredentialPrompt(app.Process()); });
    }

    // A disabled window ignores its close box, but not the task bar or a tool that closes it.
    static void ExpectEndWhenClosed(RunningApp& app)
    {
        PostMessageW(app.Handle(), WM_CLOSE, 0, 0);
        EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
    }

    static void ExpectEndWithTheHost(RunningApp& app)
    {
        app.Host().Quit();
        app.FireTimer(TIMER_HOST_WATCHDOG);
        EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
    }
};

TEST_F(Shutdown, WorksDuringThePromptOfARecount)
{
    ASSERT_TRUE(IsOnline());
    const ScriptedServer server(ChallengeTheRecount);
    for (const auto expectEnd : {ExpectEndWhenClosed, ExpectEndWithTheHost}) {
        RunningApp app(HostShowingAReviewOn(server));
        ASSERT_EQ(GetWindowThreadProcessId(AwaitPrompt(app), nullptr),
                  GetWindowThreadProcessId(app.Handle(), nullptr));
        app.FireTimer(TIMER_RELOAD);
        expectEnd(app);
    }
}

TEST_F(Shutdown, WorksDuringThePromptOfAWorker)
{
    ASSERT_TRUE(IsOnline());
    const ScriptedServer server({kChallenge});
    RunningApp app(HostShowingAReviewOn(server));
    ASSERT_NE(GetWindowThreadProcessId(AwaitPrompt(app), nullptr),
              GetWindowThreadProcessId(app.Handle(), nullptr));
    ExpectEndWithTheHost(app);
}

TEST_F(Shutdown, WorksWhileWorkersAreStuckInARequest)
{
    ASSERT_TRUE(IsOnline());
    const ScriptedServer server({NeverAnswer()});
    RunningApp app(HostShowingAReviewOn(server));
    ASSERT_TRUE(WaitUntil([&] { return !server.Requests().empty(); }));
    // A second worker now waits for the first.
    app.Select(L"Sent");
    app.ReviewList();
    ExpectEndWhenClosed(app);
}

TEST_F(Shutdown, TakesTheMarkOffTheWindowBeforeItGoes)
{
    RunningApp& app = Start({SentReview(L"Budget")});
    const HWND window = app.Handle();
    // A second start knows the running program by the edition's name on its window, and must not take a
    // window that is going for it. The window's end waits for the host's dictionary, which the test holds.
    const UniqueHandle dictionary{
        OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, CString(kBroadcastStoreName) + L"_mutex")};
    ASSERT_TRUE(dictionary);
    ASSERT_EQ(WaitForSingleObject(dictionary.get(), std::chrono::milliseconds(kTestDeadline).count()),
              WAIT_OBJECT_0);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !GetPropW(window, L"Oakmere"); }));
    EXPECT_TRUE(IsWindow(window));
    ReleaseMutex(dictionary.get());
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

TEST_F(Shutdown, WorksUnderAMenuAndUnderADialog)
{
    WriteProfile({SentReview(L"Budget")});
    {
        RunningApp app(std::make_unique<SampleHost>());
        app.OpenMenu(L"Budget");
        ExpectEndWithTheHost(app);
    }
    RunningApp app(std::make_unique<SampleHost>());
    app.OpenMenu(L"Budget").Choose(L"Remove Review from Oakmere");
    app.Dialog();
    ExpectEndWhenClosed(app);
    EXPECT_THAT(app.Host().Commands(), testing::IsEmpty());
}

TEST_F(Shutdown, AReloadWaitsForTheRecountThatIsInAPrompt)
{
    ASSERT_TRUE(IsOnline());
    const ScriptedServer server(ChallengeTheRecount);
    RunningApp app(HostShowingAReviewOn(server));
    const HWND prompt = AwaitPrompt(app);

    WriteProfile({JoinedReview(L"Contract")});
    app.FireTimer(TIMER_RELOAD);
    // Posted messages come before input, so the timer has been heard of when the key has.
    const HWND focus = Await("the prompt to get the focus",
                             [&] { return IsChild(prompt, FocusIn(prompt)) ? FocusIn(prompt) : nullptr; });
    PressKey(VK_TAB);
    EXPECT_EVENTUALLY(FocusIn(prompt), testing::Ne(focus));
    EXPECT_EQ(app.NavigationTree().SelectedLabel(), L"Budget");

    PressPromptButton(prompt, IDCANCEL);
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(),
                      testing::ElementsAre(L"Reviews", L"  Sent", L"  Joined", L"    Contract"));
}

} // namespace

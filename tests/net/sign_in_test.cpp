#include "commands.h"
#include "framework/application.h"
#include "net/credential_prompt.h"
#include "net/request_lock.h"
#include "net/sign_in.h"
#include "ntlm_server.h"
#include "servers/review_servers.h"
#include "support/prompts.h"
#include "support/scripted_server.h"
#include "support/wait.h"
#include "winhttp_stand_ins.h"

#include <future>
#include <utility>

using testing::Each;
using testing::Eq;
using testing::Gt;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

namespace {

// Digest makes WinHTTP hand every 401 to the program.
const ScriptedReply kChallenge = HttpReply(401, "", "WWW-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n");

PromptAnswerer TypePasswords(const CString& user, CStringArray passwords)
{
    return {[] { return FindCredentialPrompt(); },
            [user, passwords, next = std::size_t{0}](HWND prompt) mutable {
                if (next < passwords.size())
                    TypeCredentials(prompt, user, passwords[next++]);
                else
                    PressPromptButton(prompt, IDCANCEL);
            }};
}

ScriptedServer::Handler Forbidden()
{
    return [](const std::string&) { return HttpReply(403); };
}

// Refuses the first request, and leaves the rest to `next`.
ScriptedServer::Handler AfterForbidden(ScriptedServer::Handler next)
{
    return [next, refused = false](const std::string& request) mutable {
        return std::exchange(refused, true) ? next(request) : HttpReply(403);
    };
}

// Answers are remembered by origin for the life of the process, so each test spells its own.
CString NewOrigin(const CString& origin)
{
    static std::wstring zeros;
    const int port = origin.ReverseFind(L':') + 1;
    return origin.Left(port) + CString(zeros += L'0') + origin.Mid(port);
}

// The two prompts of a request, each with an address that raises it and the button that refuses it.
struct PromptCase
{
    CString address;
    std::function<HWND()> find;
    int refusal;
};

class Prompts : public testing::Test
{
protected:
    Prompts() { SetAppMainWindow(m_window); }

    ~Prompts() override
    {
        SetAppMainWindow(nullptr);
        DestroyWindow(m_window);
    }

    const HWND m_window = CreateWindowW(L"Static", L"main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                        nullptr, nullptr, nullptr, nullptr);
    const ScriptedServer m_server{{kChallenge}};
    const PromptCase m_cases[2] = {
        {NewOrigin(ReviewServers().HttpsOrigin()), [] { return FindCertificateQuestion(); }, IDNO},
        {NewOrigin(m_server.Origin()), [] { return FindCredentialPrompt(); }, IDCANCEL},
    };
};

} // namespace

TEST(SignIn, PromptsOnlyAtTheSecondRefusalInARow)
{
    const struct
    {
        const char* name;
        std::vector<ScriptedReply> script;
        bool interactive;
        std::size_t requests;
        int prompts;
        bool succeeds;
    } cases[] = {
        {"one 401", {kChallenge, HttpReply(200)}, true, 2, 0, true},
        {"a 407 between two", {kChallenge, HttpReply(407), kChallenge, HttpReply(200)}, true, 4, 0, true},
        {"two, and the user cancels", {kChallenge}, true, 2, 1, false},
        {"401 when not interactive", {kChallenge}, false, 1, 0, false},
        {"403 when not interactive", {HttpReply(403)}, false, 1, 0, false},
        {"403", {HttpReply(403)}, true, 1, 0, false},
    };
    for (const auto& [name, script, interactive, requests, prompts, succeeds] : cases) {
        SCOPED_TRACE(name);
        const ScriptedServer server(script);
        const PromptAnswerer user = CancelCredentialPrompts();
        Put put(NewOrigin(server.Origin()));
        put.m_interactive = interactive;
        EXPECT_EQ(put.Run(), succeeds);
        EXPECT_EQ(put.SignInFailed(), !succeeds);
        EXPECT_EQ(user.Count(), prompts);
        EXPECT_THAT(server.Requests(), SizeIs(requests));
    }
}

TEST(SignIn, AlternatingChallengesDoNotEscapeTheResendBound)
{
    const ScriptedServer server(
        [turn = 0](const std::string&) mutable { return turn++ % 2 ? HttpReply(407) : kChallenge; });
    EXPECT_FALSE(Put(NewOrigin(server.Origin())).Run());
    EXPECT_THAT(server.Requests(), SizeIs(10));
}

TEST(SignIn, AFailedSignInBehindA403PromptsAndStartsAfresh)
{
    const struct
    {
        const char* name;
        ScriptedServer::Handler handler;
        CStringArray passwords;
        int prompts;
        testing::Matcher<std::size_t> requests;
        bool succeeds;
    } cases[] = {
        // The server checks the password, which only a request opened after the prompt carries.
        {"typed once", AfterForbidden(NtlmServer(L"ann@CORP", L"right")), {L"right"}, 1, Gt(1u), true},
        {"typed twice, then cancelled", Forbidden(), {L"first", L"second"}, 3, Eq(3u), false},
        {"cancelled", Forbidden(), {}, 1, Eq(1u), false},
    };
    for (const auto& [name, handler, passwords, prompts, requests, succeeds] : cases) {
        SCOPED_TRACE(name);
        ScriptedWinHttp winHttp;
        winHttp.SetErrorAfterForbidden(ERROR_WINHTTP_LOGIN_FAILURE);
        const ScriptedServer server(handler);
        const PromptAnswerer user = TypePasswords(L"CORP\\ann", passwords);
        Put put(NewOrigin(server.Origin()));
        EXPECT_EQ(put.Run(), succeeds);
        EXPECT_EQ(put.SignInFailed(), !succeeds);
        EXPECT_EQ(put.m_errorInfo->status + put.m_errorInfo->error, 0u) << "nothing to report";
        EXPECT_EQ(user.Count(), prompts);
        // Each prompt that the user answers opens session, connection and request anew.
        EXPECT_EQ(winHttp.SessionsOpened(), 1 + std::ssize(passwords));
        EXPECT_THAT(server.Requests(), SizeIs(requests));
    }
}

TEST(SignIn, NtlmSignsInWithWhatWasTypedAndRemembersItForTheOrigin)
{
    const ScriptedServer server(NtlmServer(L"ann@CORP", L"right"));
    const CString origin = NewOrigin(server.Origin());
    const PromptAnswerer user = TypePasswords(L"CORP\\ann", {L"right", L"wrong"});

    Put put(origin + L"/a");
    put.m_text = L"text";
    EXPECT_TRUE(put.Run());
    EXPECT_THAT(server.Requests().back(), testing::EndsWith("\r\n\r\ntext"));
    EXPECT_TRUE(Delete(origin + L"/a").Run());
    EXPECT_EQ(user.Count(), 1);

    // The same server under another origin asks anew, and again after the wrong password.
    Put elsewhere(NewOrigin(server.Origin()));
    EXPECT_FALSE(elsewhere.Run());
    EXPECT_TRUE(elsewhere.SignInFailed());
    EXPECT_EQ(user.Count(), 3);
}

TEST(SignIn, NeverAnswersWithBasic)
{
    const ScriptedServer server({HttpReply(401, "", "WWW-Authenticate: Basic realm=\"r\"\r\n")});
    const PromptAnswerer user = TypePasswords(L"ann", {L"secret"});
    Put put(NewOrigin(server.Origin()));
    EXPECT_FALSE(put.Run());
    EXPECT_EQ(put.m_errorInfo->status, 401);
    EXPECT_EQ(user.Count(), 1);
    EXPECT_THAT(server.Requests(), Each(Not(HasSubstr("Authorization"))));
}

TEST(SignIn, ChoosesTheStrongestScheme)
{
    DWORD offered = WINHTTP_AUTH_SCHEME_BASIC;
    for (const DWORD stronger : {WINHTTP_AUTH_SCHEME_DIGEST, WINHTTP_AUTH_SCHEME_PASSPORT,
                                 WINHTTP_AUTH_SCHEME_NTLM, WINHTTP_AUTH_SCHEME_NEGOTIATE})
        EXPECT_EQ(ChooseAuthScheme(offered |= stronger), stronger);
}

TEST(SignIn, BothPromptsReturnWhatWasTyped)
{
    CCredentialPrompt prompt(L"reviews.example");
    EXPECT_EQ(prompt.Caption(), L"Connecting to reviews.example.");
    const PromptAnswerer typist = TypePasswords(L"CORP\\ann", {L"first", L"second"});
    CString user;
    CString password;

    EXPECT_TRUE(prompt.PromptSspi(nullptr, user, password));
    EXPECT_EQ(user + L" " + password, L"ann@CORP first");
    EXPECT_TRUE(prompt.PromptCredUI(nullptr, user, password));
    EXPECT_EQ(user + L" " + password, L"CORP\\ann second");
    EXPECT_FALSE(prompt.PromptCredUI(nullptr, user, password));
    EXPECT_TRUE(prompt.Cancelled());
}

TEST(Certificate, NoIsASignInFailureThatIsNeitherReportedNorRemembered)
{
    const CString origin = NewOrigin(ReviewServers().HttpsOrigin());
    const PromptAnswerer user = AnswerCertificateQuestions(IDNO);
    for (const int asked : {1, 2}) {
        Propfind list(origin + L"/");
        list.m_interactive = false;
        EXPECT_FALSE(list.Run());
        EXPECT_TRUE(list.SignInFailed());
        EXPECT_EQ(list.m_errorInfo->error, 0u);
        EXPECT_EQ(user.Count(), asked);
    }
}

TEST(Certificate, YesHoldsForThatOriginAlone)
{
    const ReviewServers servers;
    const CString origin = NewOrigin(servers.HttpsOrigin());
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);
    EXPECT_TRUE(Propfind(origin + L"/").Run() && Propfind(origin + L"/").Run());
    EXPECT_EQ(user.Count(), 1);
    EXPECT_TRUE(Propfind(NewOrigin(servers.HttpsOrigin()) + L"/").Run());
    EXPECT_EQ(user.Count(), 2);
}

TEST(Certificate, AHandshakeThatTrustDoesNotHelpFailsWithoutAskingAgain)
{
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);
    Propfind list(NewOrigin(ReviewServers().HttpOrigin()).Replace(L"http:", L"https:"));
    EXPECT_FALSE(list.Run());
    EXPECT_FALSE(list.SignInFailed());
    EXPECT_LE(user.Count(), 1);
}

TEST_F(Prompts, OfAWorkerCanBeAnsweredWhileTheMainThreadWaitsForItsLock)
{
    for (const PromptCase& prompt : m_cases) {
        std::atomic<bool> inFront = false;
        const PromptAnswerer user(prompt.find, [&](HWND window) {
            inFront = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST)
                      && WaitUntil([&] { return GetForegroundWindow() == window; });
            PressPromptButton(window, prompt.refusal);
        });
        Put put(prompt.address);
        std::promise<void> locked;
        const std::jthread worker([&] {
            const std::scoped_lock lock(RequestLock());
            locked.set_value();
            put.Execute();
        });

        locked.get_future().wait();
        const std::unique_lock lock(RequestLock(), kTestDeadline);
        EXPECT_TRUE(lock && put.SignInFailed() && inFront) << prompt.address.GetString();
        // Lets a worker that is stuck on this thread finish, so that the failure gets reported.
        EXPECT_TRUE(WaitUntil([&] { return put.Failed(); }));
    }
}

TEST_F(Prompts, OfTheMainThreadBelongToItsWindowAndAreCancelledByAQuit)
{
    for (const PromptCase& prompt : m_cases) {
        std::atomic<HWND> owner = nullptr;
        const UINT_PTR closer =
            SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
                if (RemovePropW(AppMainWindow(), L"close"))
                    PostQuitMessage(0);
            });
        const PromptAnswerer user(prompt.find, [&](HWND window) {
            owner = GetWindow(window, GW_OWNER);
            SetPropW(m_window, L"close", window);
        });
        // The second request finds the quit already waiting, and shows nothing.
        for (int request = 0; request < 2; ++request) {
            Put put(prompt.address);
            EXPECT_FALSE(put.Run());
            EXPECT_TRUE(put.SignInFailed());
            EXPECT_EQ(put.m_errorInfo->status + put.m_errorInfo->error, 0u) << "a cancel is not reported";
        }
        KillTimer(nullptr, closer);
        MSG quit;
        EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(user.Count(), 1);
        EXPECT_EQ(owner, m_window);
    }
}

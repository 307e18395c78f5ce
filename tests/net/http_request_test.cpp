#include "commands.h"
#include "framework/file.h"
#include "net/body_builder.h"
#include "net/head_helpers.h"
#include "net/http_request.h"
#include "net/request_state.h"
#include "support/files.h"
#include "support/scripted_server.h"
#include "support/wait.h"
#include "winhttp_stand_ins.h"

#include <thread>

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;
using Ending = ScriptedReply::Ending;

namespace {

const std::string kOk = "HTTP/1.1 200 OK\r\nConnection: close\r\n";

// What a download left in its file, which is then removed.
std::string TakeFile(const Download& download)
{
    std::string bytes = ReadTestFile(download.LocalPath());
    DeleteFileW(download.LocalPath());
    return bytes;
}

// For the engine's features that no command of the program uses.
struct BareCommand : CHttpCommand
{
    using CHttpCommand::CHttpCommand;
    void Execute() override {}
    bool ExpectsXmlReply() const override { return m_expectsXml; }

    bool Send(const CHttpPkgBuilder& body, bool closeAfter = false)
    {
        return CHttpRequest::Instance().Run(*this, m_url, CRPCpkgHeadHelper(HttpRequestKind::KindPut), body,
                                            closeAfter);
    }

    bool m_expectsXml = false;
};

} // namespace

TEST(HttpRequest, SendsVerbHeadersAndBody)
{
    const ScriptedServer server({HttpReply(200)});
    Put put(server.Origin() + L"/a b/\u00E9%E6%97%A5\U0001F600%25?dropped");
    put.m_text = L"caf\u00E9";
    Propfind list(server.Origin() + L"/a/");
    list.m_depth = 1;
    list.m_extraHeaders = L"Accept: */*\nContent-Type: text/xml";
    list.m_body = L"<propfind/>";
    ASSERT_TRUE(put.Run() && list.Run() && Delete(server.Origin() + L"/a/probe").Run());

    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(
                    AllOf(StartsWith("PUT /a%20b/%C3%A9%E6%97%A5%F0%9F%98%80%25 HTTP/1.1\r\n"),
                          HasSubstr("\r\nUser-Agent: Portlink 2.1\r\n"), Not(HasSubstr("Content-Type")),
                          EndsWith("\r\n\r\ncaf\xE9")),
                    AllOf(StartsWith("PROPFIND /a/ "), HasSubstr("\r\nDepth: 1\r\n"),
                          HasSubstr("\r\nAccept: */*\r\n"), HasSubstr("\r\nContent-Type: text/xml\r\n"),
                          EndsWith("\r\n\r\n<propfind/>")),
                    AllOf(StartsWith("DELETE /a/probe "), EndsWith("\r\n\r\n"))));
}

TEST(HttpRequest, ReadsABodyHoweverItArrives)
{
    const std::string large(2048, 'x');
    const struct
    {
        const char* name;
        ScriptedReply reply;
        std::string body;
    } cases[] = {
        {"empty", HttpReply(200), ""},
        {"a multiple of the piece size", HttpReply(200, large), large},
        {"trickled", {{kOk + "Content-Length: 2054\r\n\r\nab", "cd", large, "ef"}}, "abcd" + large + "ef"},
        {"without a length", {{kOk + "\r\nab", "cd"}}, "abcd"},
        {"chunked",
         {{kOk + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", "3\r\nc", "de\r\n", "0\r\n\r\n"}},
         "abcde"},
    };
    for (const auto& [name, reply, body] : cases) {
        const ScriptedServer server({reply});
        Download download(server.Origin() + L"/whole.xml");
        EXPECT_TRUE(download.Run()) << name;
        EXPECT_EQ(TakeFile(download), body) << name;
    }
}

TEST(HttpRequest, AFaultFailsWithItsCodesAndLeavesNoFile)
{
    constexpr DWORD kAnyError = ~0u;
    const struct
    {
        const char* name;
        std::vector<ScriptedReply> script;
        int status;
        DWORD error;
        std::size_t requests = 1;
    } cases[] = {
        {"not found", {HttpReply(404, "missing")}, 404, 0},
        {"server error", {HttpReply(500)}, 500, 0},
        {"a success that is not on the list", {HttpReply(206, "half")}, 206, 0},
        {"endless 407", {HttpReply(407)}, 407, 0, 5},
        {"short", {{{kOk + "Content-Length: 9\r\n\r\nabc"}}}, 0, ERROR_WINHTTP_CANNOT_CONNECT},
        {"reset in the body",
         {{{kOk + "Content-Length: 9\r\n\r\na", "bc"}, Ending::Reset}},
         0,
         ERROR_WINHTTP_CANNOT_CONNECT},
        {"reset in a chunk",
         {{{kOk + "Transfer-Encoding: chunked\r\n\r\n9\r\na", "bc"}, Ending::Reset}},
         0,
         kAnyError},
        {"reset at once", {{{}, Ending::Reset}}, 0, kAnyError},
        {"no HTTP", {{{"nonsense\r\n\r\n"}}}, 0, kAnyError},
    };
    DeleteFileW(TempFolder() + L"faulty.xml");
    for (const auto& [name, script, status, error, requests] : cases) {
        SCOPED_TRACE(name);
        const ScriptedServer server(script);
        Download download(server.Origin() + L"/faulty.xml");
        EXPECT_FALSE(download.Run());
        EXPECT_FALSE(download.SignInFailed());
        EXPECT_EQ(download.m_errorInfo->status, status);
        if (error == kAnyError)
            EXPECT_NE(download.m_errorInfo->error, 0u);
        else
            EXPECT_EQ(download.m_errorInfo->error, error);
        EXPECT_THAT(server.Requests(), SizeIs(requests));
        EXPECT_THAT(FindFileNames(TempFolder() + L"faulty*"), SizeIs(0));
    }
}

TEST(HttpRequest, NoServerAndNoAddressFailAndLeaveNothingForTheNextRequest)
{
    Put refused(ScriptedServer({HttpReply(200)}).Origin() + L"/");
    EXPECT_FALSE(refused.Run());
    EXPECT_EQ(refused.m_errorInfo->error, ERROR_WINHTTP_CANNOT_CONNECT);

    Put nowhere(L"no address");
    EXPECT_FALSE(nowhere.Run());
    EXPECT_EQ(nowhere.m_errorInfo->status, 0);
    EXPECT_EQ(nowhere.m_errorInfo->error, 0u);
}

TEST(HttpRequest, AReplyThatIsLostIsAskedForAgainWithinTheResendBound)
{
    // The engine's bound: five sends in all, whichever answer asks for them again.
    constexpr std::size_t kSends = 5;
    const struct
    {
        const char* name;
        int lost;
        int status;
        bool succeeds;
        int failedStatus;
        DWORD failedError;
    } cases[] = {
        {"every one", -1, 200, false, 0, ERROR_WINHTTP_RESEND_REQUEST},
        // The last request used up the bound, and counts for nothing here.
        {"four, then an answer", 4, 200, true, 0, 0},
        {"two, then a proxy that asks for ever", 2, 407, false, 407, 0},
    };
    for (const auto& [name, lost, status, succeeds, failedStatus, failedError] : cases) {
        SCOPED_TRACE(name);
        ScriptedWinHttp winHttp;
        winHttp.LoseReplies(lost);
        const ScriptedServer server({HttpReply(status)});
        Put put(server.Origin() + L"/");
        EXPECT_EQ(put.Run(), succeeds);
        EXPECT_EQ(put.m_errorInfo->status, failedStatus);
        EXPECT_EQ(put.m_errorInfo->error, failedError);
        EXPECT_THAT(server.Requests(), SizeIs(kSends));
        EXPECT_EQ(winHttp.SessionsOpened(), 1) << "sent again, not opened anew";
    }
}

TEST(HttpRequest, ABodyThatCannotBeStoredIsAFailedRead)
{
    const ScriptedServer server({HttpReply(200, "body")});
    const ScratchFolder folder;
    WriteTestFile(folder.Path() + L"file", "");
    CFile readOnly;
    ASSERT_TRUE(readOnly.Open(folder.Path() + L"file", GENERIC_READ, 0, OPEN_EXISTING));

    Quiet<BareCommand> command(server.Origin() + L"/");
    ASSERT_TRUE(command.Send(CRPCpkgBuilder()));
    EXPECT_FALSE(CHttpRequest::Instance().DownloadTo(readOnly, command));
}

TEST(HttpRequest, AStateWithoutAHandleFailsAndDoesNotAskForAnotherTurn)
{
    HttpRequestData data;
    EXPECT_THROW(CHttpRqtStateOpen().Send(data, CRPCpkgBuilder()), RequestFailure);
    EXPECT_THROW(CHttpRqtStateSent().Receive(data), RequestFailure);
}

TEST(HttpRequest, StreamsABodyChecksForXmlAndClosesWhenAsked)
{
    struct Streamed : CHttpPkgBuilder
    {
        bool IsStreamed() const override { return true; }
    } body;
    const std::string bytes = std::string(9000, 'x') + "end";
    body.SetBody(CQN_NarrowView(bytes));
    const ScriptedServer server({HttpReply(200, "text"), HttpReply(200, "text"), HttpReply(200, "<a/>")});
    Quiet<BareCommand> command(server.Origin() + L"/");

    ASSERT_TRUE(command.Send(body, true));
    EXPECT_THAT(server.Requests().at(0), EndsWith("\r\n\r\n" + bytes));
    CString reply;
    EXPECT_FALSE(CHttpRequest::Instance().ReadBodyText(reply));

    command.m_expectsXml = true;
    EXPECT_FALSE(command.Send(body));
    EXPECT_TRUE(command.Send(body));
}

TEST(HttpRequest, UsesTheUsersProxy)
{
    constexpr wchar_t kKey[] =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
    constexpr wchar_t kValue[] = L"DefaultConnectionSettings";
    const ScriptedServer proxy({HttpReply(200)});
    const std::wstring address(proxy.Origin().Mid(std::size("http://") - 1).View());

    // A version, a counter, the flags "direct" and "proxy", and counted texts: proxy, bypass list, script.
    const DWORD head[] = {0x46, 0, 3, static_cast<DWORD>(address.size())};
    std::string settings(reinterpret_cast<const char*>(head), sizeof(head));
    settings.append(address.begin(), address.end()).append(2 * sizeof(DWORD), '\0');
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_BINARY, settings.data(), settings.size()),
              0);
    const bool sent = Delete(L"http://reviews.invalid/a").Run();
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);

    EXPECT_TRUE(sent);
    EXPECT_THAT(proxy.Requests(), testing::ElementsAre(StartsWith("DELETE http://reviews.invalid")));
}

TEST(HttpRequest, TenThreadsEachGetTheirOwnReply)
{
    const ScriptedServer server([](const std::string& request) {
        return ScriptedReply{{kOk + "\r\n", request.substr(0, request.find(" HTTP/"))}};
    });
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 10; ++thread) {
        threads.emplace_back([&server, thread] {
            for (int round = 0; round < 3; ++round) {
                const int number = thread * 10 + round;
                Download download(server.Origin() + CString(L"/own" + std::to_wstring(number)));
                EXPECT_TRUE(download.Run());
                EXPECT_EQ(TakeFile(download), "GET /own" + std::to_string(number));
            }
        });
    }
}

TEST(HttpRequestDeathTest, TheProcessEndsAfterAThreadWasTerminatedInsideARequest)
{
    constexpr int kCleanExit = 42;
    const auto terminateAndExit = [] {
        const ScriptedServer server({NeverAnswer()});
        CString address = server.Origin() + L"/";
        const auto work = [](void* url) WINAPI -> DWORD { return Put(*static_cast<CString*>(url)).Run(); };
        const UniqueHandle worker{CreateThread(nullptr, 0, work, &address, 0, nullptr)};
        if (WaitUntil([&] { return !server.Requests().empty(); }) && TerminateThread(worker.get(), 0)
            && WaitForSingleObject(worker.get(), INFINITE) == WAIT_OBJECT_0)
            std::exit(kCleanExit);
    };
    EXPECT_EXIT(terminateAndExit(), testing::ExitedWithCode(kCleanExit), "");
}

#include "commands.h"
#include "env/host_environment.h"
#include "net/cloud_api_command.h"
#include "net/cloud_login.h"
#include "net/cloud_review_list.h"
#include "servers/review_servers.h"
#include "support/host_profile.h"
#include "support/prompts.h"
#include "support/scripted_server.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

namespace {

using FetchUrls = Quiet<CCloudGetQuenorCloudAPICmd>;

// Collects what the process says to the debugger while it lives.
class DebuggerOutput
{
public:
    DebuggerOutput() : m_handler(AddVectoredExceptionHandler(TRUE, OnException)) { s_text.clear(); }
    ~DebuggerOutput() { RemoveVectoredExceptionHandler(m_handler); }

    const std::string& Text() const { return s_text; }

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
    {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (record.ExceptionCode == DBG_PRINTEXCEPTION_C)
            s_text += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline std::string s_text;
    void* m_handler;
};

} // namespace

TEST(Cloud, ReadsSettingsLoginAndListFromTheService)
{
    const HostProfile profile;
    const ReviewServers servers;
    servers.WriteCloudSettings();
    servers.PutCloudReviewList(L"{R-1}",
                               R"({"ret": "0", "data": [{"email": "ann@example.org", "notations": []}]})");
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);

    FetchUrls settings(CloudSettingsUrl());
    ASSERT_TRUE(settings.Run());
    CString token;
    ASSERT_TRUE(CloudLogIn(settings.Urls().guest_login, L"me@example.org", token));
    EXPECT_EQ(token, servers.CloudToken());

    std::vector<CloudReviewRecord> records;
    const auto list = [&](const CString& withToken) {
        CString url = settings.Urls().get_review_list;
        return CloudGetReviewList(
            url.Replace(L"${reviewId}", L"{R-1}").Replace(L"${access_token}", withToken.View()), records);
    };
    EXPECT_EQ(list(token), CloudListResult::Listed);
    EXPECT_EQ(list(L"stale"), CloudListResult::Refused);
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].email, L"ann@example.org");
}

TEST(Cloud, TheSettingsFetchFailsWithoutHostKeyOrVector)
{
    const HostProfile profile(false);
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);
    const std::pair<CString, CString> spoilers[] = {{kCloudHostValue, L""},
                                                    {kCloudKeyValue, L""},
                                                    {kCloudVectorValue, L"00"},
                                                    {kCloudKeyValue, std::wstring(31, L'0') + L"g"}};
    for (const auto& [name, text] : spoilers) {
        ReviewServers().WriteCloudSettings();
        WriteRegistryString(HKEY_LOCAL_MACHINE, HostMachineKey(false), name, text);
        EXPECT_FALSE(FetchUrls(CloudSettingsUrl()).Run()) << name.GetString();
    }
}

TEST(Cloud, DeciphersWithAndWithoutFill)
{
    // From `openssl enc -aes-128-cbc -base64`, with a key and a vector of zeros; the second with -nopad.
    const std::pair<CString, CString> cases[] = {
        {L"nKGj/VhQPyMDRpbbYf4YBZ8c8m/Ty3PTXUbgVszQob4h8V6R6Pan82927wJahF+O", L"abcd"},
        {L"nKGj/VhQPyMDRpbbYf4YBZ8c8m/Ty3PTXUbgVszQob4=", L"abcd"},
        {L"nKGj/VhQPyMDRpbbYf4YBZ8c8m/Ty3PTXUbgVszQob4h8V6R6Pan82927wJa", L""},
        {L"", L""},
    };
    for (const auto& [reply, login] : cases) {
        FetchUrls settings(L"");
        settings.DecryptReply(reply, {});
        EXPECT_EQ(settings.Urls().guest_login, login);
    }
}

TEST(Cloud, AnEndpointIsTheFirstChildOfItsMember)
{
    FetchUrls settings(L"");
    settings.ParseUrls(R"( {"url": {"guest_login": "plain", "add_annot": [7], "GET_REVIEW_LIST": ["a", "b"],
                                    "delete_doc_sharelink": {"any": "c"}}})");
    EXPECT_EQ(settings.Urls().guest_login, L"");
    EXPECT_EQ(settings.Urls().add_annot, L"");
    EXPECT_EQ(settings.Urls().get_review_list, L"a");
    EXPECT_EQ(settings.Urls().delete_doc_sharelink, L"c");
}

TEST(Cloud, TheLoginPostsTheAddressAndKeepsLineBreaksEscaped)
{
    const ScriptedServer server({HttpReply(200)});
    CString token;
    CloudLogIn(server.Origin() + L"/a%0D%0Ab?c=%0D%0AEvil:1", L"\u00E9\"@example.org", token);
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("POST /a%0D%0Ab?c=%0D%0AEvil:1 HTTP/1.1\r\n"),
                                  HasSubstr("\r\nContent-Type: application/json\r\n"),
                                  EndsWith("\r\n\r\n{\n\t\"email\":\t\"\xC3\xA9\\\"@example.org\"\n}"))));
}

TEST(Cloud, OnlyAGrantedLoginGivesAToken)
{
    const struct
    {
        ScriptedReply reply;
        bool answered;
        CString token;
    } cases[] = {
        {HttpReply(200, R"({"ret": "0", "data": "t\u00e9"})"), true, L"t\u00E9"},
        {HttpReply(200, R"({"ret": "1", "data": "t"})"), true, L""},
        {HttpReply(200, R"({"ret": 0, "data": "t"})"), true, L""},
        {HttpReply(200, R"({"ret": "0", "data": 7})"), true, L""},
        {HttpReply(200, "no JSON"), true, L""},
        {HttpReply(500), false, L"earlier"},
    };
    for (const auto& [reply, answered, expected] : cases) {
        const ScriptedServer server({reply});
        CString token = L"earlier";
        EXPECT_EQ(CloudLogIn(server.Origin(), L"me@example.org", token), answered) << reply.pieces[0];
        EXPECT_EQ(token, expected) << reply.pieces[0];
    }
}

TEST(Cloud, TheDebuggerHearsOfBadJsonButNeverOfAToken)
{
    const DebuggerOutput debugger;
    Quiet<CCloudGetReviewListCmd>(L"").ParseReply(L"[oops]");
    Quiet<CCloudLogInCmd>(L"").ParseReply(LR"({"ret": oops, "data": "secret"})");
    EXPECT_EQ(debugger.Text(), "Error before: [oops]]\nError before: []\n");
}

TEST(Cloud, ReadsARecordAndItsLivingComments)
{
    Quiet<CCloudGetReviewListCmd> list(L"");
    list.ParseReply(LR"({"ret": "0", "data": [
        {"email": "dropped@example.org"},
        {"reviewId": "r", "initiator": "i", "addedTo": "t", "addedCc": "c", "deadline": "d", "displayName": "Ren\u00e9",
         "userTitle": "u", "email": "e", "isAdmin": 5, "versionInfo": "v", "updateTime": 1700000000123.5,
         "notations": [{"item": "a"}, {"item": "gone", "delFlag": 1}, {"item": "b", "delFlag": 0}, {"delFlag": 0}]},
        {"email": 7, "notations": []}]})");

    ASSERT_THAT(list.Records(), SizeIs(2));
    const CloudReviewRecord& full = list.Records()[0];
    EXPECT_EQ(full.reviewId + full.initiator + full.addedTo + full.addedCc + full.deadline + full.userTitle
                  + full.email + full.versionInfo,
              L"ritcduev");
    EXPECT_EQ(full.displayName, L"Ren\u00E9");
    EXPECT_EQ(full.isAdmin, 1);
    EXPECT_EQ(full.updateTime, L"1700000000123.500000");
    EXPECT_THAT(full.notations, ElementsAre(CString(L"a"), CString(L"b")));
    EXPECT_EQ(list.Records()[1].email, L"");
    EXPECT_THAT(list.Records()[1].notations, IsEmpty());
}

TEST(Cloud, TellsAnEmptyListFromEveryKindOfFailure)
{
    const std::pair<ScriptedReply, CloudListResult> cases[] = {
        {HttpReply(200, R"({"ret": "0", "data": []})"), CloudListResult::Listed},
        {HttpReply(200, R"({"ret": "0"})"), CloudListResult::Listed},
        {HttpReply(200, R"({"ret": "2", "data": [{"notations": []}]})"), CloudListResult::Refused},
        {HttpReply(200, R"({"ret": "0", "data": [)"), CloudListResult::Unreadable},
        {HttpReply(200, std::string(100'000, '[')), CloudListResult::Unreadable},
        {{{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"ret\": \"0\"}"}}, CloudListResult::Unreadable},
        {HttpReply(503), CloudListResult::Failed},
    };
    for (const auto& [reply, result] : cases) {
        const ScriptedServer server({reply});
        std::vector<CloudReviewRecord> records;
        EXPECT_EQ(CloudGetReviewList(server.Origin(), records), result) << reply.pieces[0].substr(0, 200);
        EXPECT_THAT(records, IsEmpty());
    }
}

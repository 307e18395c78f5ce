#include "commands.h"
#include "framework/file.h"
#include "net/download_path.h"
#include "net/reviewer_href.h"
#include "servers/review_servers.h"
#include "support/files.h"
#include "support/prompts.h"
#include "support/scripted_server.h"

#include <random>
#include <regex>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(WebDav, PutsListsGetsAndDeletesOverHttpAndHttps)
{
    const ReviewServers servers;
    const CString folder = L"R\u00E9views \u65E5\u672C\u8A9E";
    const CString name = L"Ann.at.example.org.xml";
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES);

    for (const CString& origin : {servers.HttpOrigin(), servers.HttpsOrigin()}) {
        SCOPED_TRACE(testing::PrintToString(origin));
        servers.MakeWebFolder(folder);
        servers.PutWebFile(folder, L"notes.txt", "no reviewer file");
        const CString folderUrl = origin + L"/" + folder + L"/";

        Put put(folderUrl + name);
        put.m_text = L"<feed/>";
        ASSERT_TRUE(put.Run());
        EXPECT_EQ(ReadTestFile(servers.WebFolderPath(folder) + name), "<feed/>");

        Propfind list(folderUrl);
        list.m_depth = 1;
        list.m_extraHeaders = L"Accept: */*\nContent-Type: text/xml";
        ASSERT_TRUE(list.Run() && list.HasListing());
        EXPECT_THAT(list.Hrefs(), SizeIs(3));
        CStringArray reviewerFiles;
        list.FilterUserXmlFiles(reviewerFiles);
        ASSERT_THAT(reviewerFiles, SizeIs(1));

        Download download(origin + reviewerFiles[0]);
        ASSERT_TRUE(download.Run());
        EXPECT_EQ(download.LocalPath(), TempFolder() + name);
        EXPECT_EQ(ReadTestFile(download.LocalPath()), "<feed/>");
        DeleteFileW(download.LocalPath());

        EXPECT_TRUE(Delete(folderUrl + name).Run());
        EXPECT_THAT(FindFileNames(servers.WebFolderPath(folder) + L"*"), ElementsAre(CString(L"notes.txt")));
    }
}

TEST(WebDav, ARefusalIsASignInFailureAndAMissingFolderIsNot)
{
    const ReviewServers servers;
    servers.MakeWebFolder(L"readonly");
    Put put(servers.HttpOrigin() + L"/readonly/probe");
    EXPECT_FALSE(put.Run());
    EXPECT_TRUE(put.SignInFailed());

    Propfind list(servers.HttpOrigin() + L"/missing/");
    EXPECT_FALSE(list.Run());
    EXPECT_FALSE(list.SignInFailed() || list.HasListing());
}

TEST(Listing, TakesHrefsOnlyFromDirectlyBelowAResponse)
{
    Propfind list(L"");
    list.CollectHrefs(
        L"<x:multistatus>text<href>top</href>"
        L"<x:response><x:href>a&amp;b</x:href><x:propstat><x:href>deep</x:href></x:propstat></x:response>"
        L"<response>text<HREF>\u65E5</HREF><href><b>element</b></href></response></x:multistatus>");
    EXPECT_THAT(list.Hrefs(), ElementsAre(CString(L"a&b"), CString(L"\u65E5"), CString()));
}

TEST(Listing, TellsAnEmptyFolderFromABadReply)
{
    const std::pair<ScriptedReply, bool> cases[] = {
        {HttpReply(207, "<D:multistatus/>"), true},
        {HttpReply(207), false},
        {HttpReply(207, "no XML"), false},
        {HttpReply(200, "<html><body>Please sign in</body></html>"), false},
        {HttpReply(207, "<multistatus><response><href>a</href></response><resp"), false},
        {{{"HTTP/1.1 207 OK\r\nContent-Length: 99\r\n\r\n<multistatus/>"}}, false},
    };
    for (const auto& [reply, listed] : cases) {
        const ScriptedServer server({reply});
        Propfind list(server.Origin() + L"/");
        EXPECT_TRUE(list.Run());
        EXPECT_EQ(list.HasListing(), listed) << reply.pieces[0];
        EXPECT_THAT(list.Hrefs(), IsEmpty());
    }
}

TEST(ReviewerHref, AgreesWithThePattern)
{
    const std::wregex pattern(L"([a-zA-Z0-9_.-]+at[.a-zA-Z0-9-]+[.a-zA-Z]+).xml");
    const std::wstring pieces[] = {L"at", L"at", L"xml", L"xml", L"a", L"t",  L".",     L".",
                                   L"Z",  L"7",  L"-",   L"_",   L"/", L"\n", L"\u00E9"};
    std::minstd_rand random;
    int matches = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::wstring href;
        for (auto count = random() % 12; count > 0; --count)
            href += pieces[random() % std::size(pieces)];
        const bool expected = std::regex_search(href, pattern);
        matches += expected;
        ASSERT_EQ(IsReviewerFileHref(href), expected) << href;
    }
    EXPECT_GT(matches, 500);
}

TEST(ReviewerHref, CopesWithAHugeHref)
{
    std::wstring href;
    while (href.size() < 4'000'000)
        href += L"at.";
    EXPECT_FALSE(IsReviewerFileHref(href));
    EXPECT_TRUE(IsReviewerFileHref(href + L"xml"));
}

TEST(DownloadPath, TheServerCannotLeadOutOfTheTemporaryFolder)
{
    const ScratchFolder other;
    const CString otherName = other.Path().Mid(TempFolder().GetLength()).TrimRight(L'\\');
    WriteTestFile(other.Path() + L"victim.xml", "mine");

    const ScriptedServer server({HttpReply(200, "theirs")});
    const std::pair<CString, CString> cases[] = {
        {otherName + L"%5Cvictim.xml", otherName + L"_victim.xml"},
        {L"a%5C..%5C..%5Cb.xml", L"a_.._.._b.xml"},
        {L"a:stream%2A%0A.txt", L"a_stream__.xml"},
        {L"NUL.at.example.org.xml", L"_NUL.at.example.org.xml"},
        {L"com1%20", L"_com1 .xml"},
        {L"plain", L"plain.xml"},
        {L"", L".xml"},
    };
    for (const auto& [name, local] : cases) {
        Download download(server.Origin() + L"/folder/" + name);
        EXPECT_TRUE(download.Run());
        EXPECT_EQ(download.LocalPath(), TempFolder() + local);
        EXPECT_TRUE(DeleteFileW(TempFolder() + local));
    }
    EXPECT_EQ(ReadTestFile(other.Path() + L"victim.xml"), "mine");
    EXPECT_LT(MakeTempDownloadPath(std::wstring(1000, L'x')).GetLength(), MAX_PATH);
}

TEST(DownloadPath, ReplacesAnOlderCopyOrStepsAroundIt)
{
    const ScratchFolder folder;
    const CString base = folder.Path() + L"a";
    CFile inUse;
    ASSERT_TRUE(inUse.Open(base + L".xml", GENERIC_WRITE, 0, CREATE_NEW));
    ASSERT_TRUE(CreateDirectoryW(base + L"(1).xml", nullptr));
    WriteTestFile(base + L"(2).xml", "older");

    EXPECT_EQ(MakeUniqueXmlPath(base), base + L"(2).xml");
    EXPECT_THAT(FindFileNames(base + L"*"), ElementsAre(CString(L"a.xml")));
}

#include "env/utf8.h"
#include "framework/file.h"
#include "servers/review_servers.h"
#include "support/scripted_server.h"
#include "tracking/href.h"
#include "tracking/recount.h"
#include "tracking/status_list.h"
#include "tracking_fixture.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

std::string Listing(const std::vector<std::string>& hrefs)
{
    std::string xml = R"(<D:multistatus xmlns:D="DAV:">)";
    for (const std::string& href : hrefs)
        xml += "<D:response><D:href>" + href + "</D:href></D:response>";
    return xml + "</D:multistatus>";
}

class WebFolder : public TrackingTest
{
protected:
    void UseFolder(const CString& folder)
    {
        m_folder = folder;
        m_servers.MakeWebFolder(folder);
        m_review.commentSource = m_servers.HttpOrigin() + L"/" + folder;
    }

    void PutFeed(const SampleFeed& feed) const
    {
        m_servers.PutWebFile(m_folder, FeedFileName(feed.email), FeedXml(m_review, feed));
    }

    ReviewStatusRecord Recount() const
    {
        Load({m_review});
        return CheckAndRecount(L"r");
    }

    // Leaves out the check, so that a scripted server sees the recount's requests only.
    ReviewStatusRecord RecountFrom(const ScriptedServer& server)
    {
        m_review.commentSource = server.Origin() + L"/dav";
        Load({m_review});
        FindReviewStatus(L"r")->errorKind = ErrorNone;
        return GetReviewStatus(L"r", /*recount=*/true);
    }

    const ReviewServers m_servers;
    CString m_folder;
    SampleReview m_review = JoinedReview(L"r", L"SharePoint");
};

TEST_F(WebFolder, CountsTheFeedsOfACaseSensitiveServerAndLeavesNoFileBehind)
{
    UseFolder(L"Plan \u00c9\u8a55");
    m_review.from = L"ANN@example.org";
    PutFeed({.email = L"Ann@Example.org", .comments = 2});
    // This name ends in that of the user's feed.
    PutFeed({.email = L"presales@example.org", .comments = 3});
    PutFeed({.email = L"SALES@example.org", .comments = 100});
    m_host.WriteLocalFeed(m_review, {.email = kUser, .comments = 1});
    m_servers.PutWebFile(m_folder, FeedFileName(kCarl), "no feed");
    const CStringArray temporaryFiles = FindFileNames(TempFolder() + L"*");

    const ReviewStatusRecord record = Recount();
    EXPECT_EQ(record.errorKind, ErrorNone);
    EXPECT_THAT(Roster(record), UnorderedElementsAre("sales@example.org 1", "Ann@Example.org 2",
                                                     "presales@example.org 3", "bob@example.org"));
    EXPECT_EQ(record.totalComments, 6);
    EXPECT_EQ(record.activeReviewers, 3);
    EXPECT_EQ(FindFileNames(TempFolder() + L"*"), temporaryFiles);
    EXPECT_THAT(FindFileNames(m_servers.WebFolderPath(m_folder) + L"com.*"), IsEmpty());
}

TEST_F(WebFolder, AnotherInitiatorsFeedMustBeThereAndReadable)
{
    UseFolder(L"initiator");
    PutFeed({.email = L"joann@example.org", .comments = 1});
    EXPECT_EQ(Recount().errorKind, ErrorFilesMissing);

    m_servers.PutWebFile(m_folder, FeedFileName(kAnn), "<r><item/>");
    const ReviewStatusRecord record = Recount();
    EXPECT_EQ(record.errorKind, ErrorFilesMissing);
    EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "joann@example.org 1", "ann@example.org",
                                            "bob@example.org"));

    const ScriptedServer server({HttpReply(207, Listing({"/dav/ann.at.example.org.xml"})), HttpReply(404)});
    EXPECT_EQ(RecountFrom(server).errorKind, ErrorFilesMissing);

    UseFolder(L"initiator");
    m_review.from = L"SALES@example.org";
    EXPECT_EQ(Recount().errorKind, ErrorNone);
}

TEST_F(WebFolder, AUserWhoWasNotInvitedIsListedOnlyWithAFeed)
{
    UseFolder(L"uninvited");
    m_review.to = L"";
    PutFeed({.email = kAnn});
    EXPECT_THAT(Roster(Recount()), ElementsAre("ann@example.org 0"));

    PutFeed({.email = kUser});
    EXPECT_THAT(Roster(Recount()), ElementsAre("sales@example.org", "ann@example.org 0"));
}

TEST_F(WebFolder, AFailedCheckIsKeptAndTheFolderIsNotListed)
{
    const auto expectKept = [this](ReviewErrorKind kind) {
        const ReviewStatusRecord record = Recount();
        EXPECT_EQ(record.errorKind, kind);
        EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "ann@example.org", "bob@example.org"));
    };
    UseFolder(L"readonly-review");
    PutFeed({.email = kAnn, .comments = 2});
    expectKept(ErrorSignIn);

    m_review.commentSource = m_servers.HttpOrigin() + L"/no/such/folder";
    expectKept(ErrorNoResponse);

    SetComputerOnline(false);
    expectKept(ErrorOffline);
}

TEST_F(WebFolder, TheProbeWritesAndDeletesItsFileAndIgnoresAFailedDeletion)
{
    const ScriptedServer server({HttpReply(201), HttpReply(500)});
    Load({JoinedReview(L"r", L"SharePoint", server.Origin() + L"/dav//")});

    EXPECT_EQ(Check(L"r"), ErrorNone);
    const std::string path = " /dav/com.quenor.atelier.sharepoint.writeability ";
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("PUT" + path), EndsWith("\nTestingWriteablility")),
                            StartsWith("DELETE" + path)));
}

TEST_F(WebFolder, AFolderAddressCannotAimTheProbeAtAnotherFile)
{
    const ScriptedServer server(std::vector{HttpReply(204)});
    // No "#" here: it ends a path on Windows, but Wine takes it for a part of the path.
    for (const wchar_t* ending : {L"?", L"%3F", L"%00"}) {
        Load({JoinedReview(L"r", L"SharePoint", server.Origin() + L"/budget.pdf" + ending)});
        EXPECT_EQ(Check(L"r"), ErrorNoResponse) << ending;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebFolder, AListingThatFailsOrIsNoneDoesNotPassForAnEmptyFolder)
{
    // The user's own review, so that no missing initiator hides the outcome.
    m_review.from = kUser;
    const std::string listing = Listing({"/dav/"});
    const std::pair<ScriptedReply, ReviewErrorKind> cases[] = {
        {HttpReply(207, listing), ErrorNone},
        {HttpReply(403), ErrorSignIn},
        {HttpReply(500), ErrorNoResponse},
        {HttpReply(207, "no listing"), ErrorNoResponse},
        {HttpReply(207, listing.substr(0, listing.rfind('<'))), ErrorNoResponse},
        {{{"HTTP/1.1 207 Multi-Status\r\nContent-Length: 999\r\n\r\n<a>"}}, ErrorNoResponse},
    };
    for (const auto& [reply, kind] : cases) {
        const ScriptedServer server(std::vector{reply});
        const ReviewStatusRecord record = RecountFrom(server);
        EXPECT_EQ(record.errorKind, kind) << reply.pieces.front();
        EXPECT_THAT(Roster(record), ElementsAre("sales@example.org", "bob@example.org"));
    }
}

TEST_F(WebFolder, AnHrefCannotSendTheProgramToAnotherServer)
{
    const ScriptedServer other(std::vector{HttpReply(404)});
    const std::string href = ToUtf8(other.Origin()) + "/Dav/Ann.at.example.org.xml";
    const ScriptedServer server(
        {HttpReply(207, Listing({href})), HttpReply(200, FeedXml(m_review, {.email = kAnn, .comments = 2}))});

    EXPECT_EQ(RecountFrom(server).totalComments, 2);
    EXPECT_THAT(other.Requests(), IsEmpty());
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("PROPFIND /dav/ "), HasSubstr("Depth: 1\r\n")),
                            StartsWith("GET /Dav/Ann.at.example.org.xml ")));
}

TEST_F(WebFolder, EveryFormOfHrefStaysWithTheFoldersOrigin)
{
    const struct
    {
        CString href, url, fileName;
    } cases[] = {
        {L"/A/b.xml", L"http://host:81/A/b.xml", L"b.xml"},
        {L"HTTPS://user@evil:1/A/b.xml?q=/c#d", L"http://host:81/A/b.xml", L"b.xml"},
        {L"//evil/b.xml", L"http://host:81/b.xml", L"b.xml"},
        {L"@evil/b.xml", L"http://host:81/dav/@evil/b.xml", L"b.xml"},
        {L"http://b.at.evil.xml", L"http://host:81/", L""},
        {L"/a//%41%2e%C3%a9%25%2g%4", L"http://host:81/a//%41%2e%C3%a9%25%2g%4", L"A.\u00e9%%2g%4"},
    };
    for (const auto& [href, url, fileName] : cases) {
        EXPECT_EQ(ResolveHref(L"http://host:81/dav/", href), url);
        EXPECT_EQ(HrefFileName(href), fileName);
    }
}

} // namespace

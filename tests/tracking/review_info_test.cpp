#include "tracking/review_info.h"

#include "support/files.h"
#include "support/printers.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ReviewInfo : public testing::Test
{
protected:
    bool Parse(std::string_view xml)
    {
        m_info.feedFilePath = m_folder.Path() + L"feed.xml";
        WriteTestFile(m_info.feedFilePath, xml);
        return m_info.ParseFeed(/*useLocalCopy=*/true);
    }

    CStringArray CommentTitles() const
    {
        CStringArray titles;
        for (const CXML_Node* item : m_info.Items())
            titles.push_back(CommentAttribute(*item, "title"));
        return titles;
    }

    ScratchFolder m_folder;
    CReviewInfo m_info;
};

TEST_F(ReviewInfo, ReadsTheValuesOfAFeedFromTheirOwnLevels)
{
    ASSERT_TRUE(Parse(R"(<rss><title>feed</title><link>link</link><description>about</description>
        <lastBuildDate>built</lastBuildDate><generator>maker</generator><addedTo>to</addedTo><addedCc>cc</addedCc>
        <email>misplaced</email>
        <q:reviewInfo><initiator>boss</initiator><reviewID>id</reviewID><versionInfo>v</versionInfo>
          <reviewer><corporation>firm</corporation><deadline>soon</deadline><displayName>Ann</displayName>
            <email>ann@x</email><isAdmin>True</isAdmin><title>job</title></reviewer>
          <title>misplaced</title></q:reviewInfo></rss>)"));

    EXPECT_THAT((CStringArray{m_info.title, m_info.link, m_info.description, m_info.lastBuildDate,
                              m_info.generator, m_info.addedTo, m_info.addedCc}),
                ElementsAre(L"feed", L"link", L"about", L"built", L"maker", L"to", L"cc"));
    EXPECT_THAT(
        (CStringArray{m_info.feedInitiator, m_info.feedReviewID, m_info.feedVersionInfo, m_info.corporation,
                      m_info.deadline, m_info.displayName, m_info.email, m_info.reviewerTitle}),
        ElementsAre(L"boss", L"id", L"v", L"firm", L"soon", L"Ann", L"ann@x", L"job"));
    EXPECT_TRUE(m_info.isAdmin);
}

TEST_F(ReviewInfo, ANewerCommentTakesThePlaceOfItsNamesakeAndNamelessOnesAllCount)
{
    ASSERT_TRUE(Parse(R"(<r><item><c name="a" title="1"/></item><item><c name="A" title="2"/></item>
        <item><c title="3"/></item><item><c name="" title="4"/></item><item>text</item>
        <item><c p:name="a" title="5"/></item></r>)"));
    EXPECT_THAT(CommentTitles(), ElementsAre(L"5", L"2", L"3", L"4", L""));

    ASSERT_TRUE(Parse(R"(<r><item><c name="A" title="6"/></item></r>)"));
    EXPECT_THAT(CommentTitles(), ElementsAre(L"6"));
}

TEST_F(ReviewInfo, AFeedThatIsNoneLeavesNoComments)
{
    for (const char* xml : {"", "text", "<r><title>only a head</title></r>", "<r><item/><item/>"}) {
        ASSERT_TRUE(Parse("<r><item/></r>"));
        EXPECT_FALSE(Parse(xml)) << xml;
        EXPECT_THAT(m_info.Items(), IsEmpty()) << xml;
    }
}

TEST_F(ReviewInfo, ReadsAReviewInfoText)
{
    EXPECT_FALSE(m_info.ParseReviewInfo());

    m_info.SetReviewInfoText(L"<i><initiator>\u00e9</initiator><source>MacReview://s/t</source>"
                             L"<source_ip>ip</source_ip></i>");
    ASSERT_TRUE(m_info.ParseReviewInfo());
    EXPECT_THAT((CStringArray{m_info.initiator, m_info.serverPath, m_info.sourceIp}),
                ElementsAre(L"\u00e9", LR"(\\s\t)", L"ip"));
}

TEST_F(ReviewInfo, NamesTheFeedInTheReviewFolderAndItsLocalCopy)
{
    const struct
    {
        CString method, serverPath, onServer, localFolder;
    } cases[] = {
        {L"", LR"(\\srv\share\a@b)", LR"(\\srv\share\a@b\)", LR"(a@b\)"},
        {L"", LR"(\\srv\share\\)", LR"(\\srv\share\)", L""},
        {L"", L"MacReview://srv/share", LR"(\\srv\share\)", LR"(share\)"},
        {L"", L"http://host/dav/", L"http://host/dav//", L""},
        {L"SharePoint", L"http://host/dav", L"http://host/dav/", LR"(dav\)"},
    };
    m_info.SetDataFolder(CString(m_folder.Path()).TrimRight(L'\\'));
    m_info.SetUserId(L"ann@x.org");
    for (const auto& [method, serverPath, onServer, localFolder] : cases) {
        m_info.destributionMethod = method;
        m_info.SetServerPath(serverPath);
        EXPECT_EQ(m_info.ReviewerFileLocation(), onServer + L"ann.at.x.org.xml");
        EXPECT_EQ(m_info.LocalCopyPath(),
                  m_folder.Path() + LR"(LocalSyncData\)" + localFolder + L"ann.at.x.org.xml");
    }
}

TEST_F(ReviewInfo, ANameThatLeadsOutOfItsFolderNamesNoFile)
{
    m_info.SetDataFolder(m_folder.Path());
    m_info.SetServerPath(LR"(\\srv\share\review)");
    for (const wchar_t* address : {LR"(..\other\ann@x)", L"../ann@x", L"c:ann@x"}) {
        m_info.SetUserId(address);
        EXPECT_EQ(m_info.ReviewerFileLocation(), L"") << address;
        EXPECT_EQ(m_info.LocalCopyPath(), L"") << address;
    }

    m_info.SetUserId(L"ann@x");
    for (const wchar_t* serverPath : {LR"(\\srv\share\..)", L"http://host/.. "}) {
        m_info.SetServerPath(serverPath);
        EXPECT_EQ(m_info.LocalCopyPath(), L"") << serverPath;
    }
}

TEST_F(ReviewInfo, WithoutADataFolderThereAreNoLocalFiles)
{
    m_info.SetUserId(L"ann@x");
    EXPECT_EQ(m_info.LocalCopyPath(), L"");
    EXPECT_EQ(m_info.CollabSyncDataPath(), L"");
}

} // namespace

#include "tracking/status_list.h"

#include "framework/file.h"
#include "support/files.h"
#include "tracking/recount.h"
#include "tracking/review_info.h"
#include "tracking_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StatusList : public TrackingTest
{
protected:
    void LoadXml(std::string_view xml) const
    {
        WriteTestFile(m_host.SyncDataPath(), xml);
        ReloadReviewStatusList();
    }

    static CStringArray ListedIds()
    {
        CStringArray ids;
        for (const ReviewStatusRecord& record : g_reviewStatusList)
            ids.push_back(record.reviewID);
        return ids;
    }
};

TEST_F(StatusList, ReloadFillsSomeFieldsAndTheFirstRefreshTheRest)
{
    LoadXml(R"(<any><h:SyncData>
        <index>7</index><folder>Legal</folder><commentServer>Files</commentServer><type>NetworkFolder</type>
        <commentSource>MACREVIEW://srv/share/x</commentSource><reviewID>r1</reviewID>
        <pathName>C:\Docs\Plan.final.pdf</pathName><sentDate>202401020304</sentDate>
        <deadDate>202405060708</deadDate><from>f</from><to>t</to><cc>c</cc><addedTo>at</addedTo>
        <addedCc>ac</addedCc><destributionMethod>m</destributionMethod><workstate>2</workstate>
        <isInitiator>True</isInitiator><unknown>u</unknown>
    </h:SyncData></any>)");

    ASSERT_THAT(ListedIds(), ElementsAre(L"r1"));
    const ReviewStatusRecord loaded = g_reviewStatusList.front();
    EXPECT_THAT(
        (CStringArray{loaded.folder, loaded.commentServer, loaded.serverType, loaded.commentSource,
                      loaded.pathName, loaded.fileName, loaded.sentDate, loaded.deadDate, loaded.from}),
        ElementsAre(L"Legal", L"Files", L"NetworkFolder", LR"(\\srv\share\x)", LR"(C:\Docs\Plan.final.pdf)",
                    L"Plan.final.pdf", L"202401020304", L"202405060708", L"f"));
    EXPECT_EQ(loaded.index, 7);
    EXPECT_EQ(loaded.workstate, 2);
    EXPECT_TRUE(loaded.isInitiator);
    EXPECT_EQ(loaded.errorKind, ErrorNotChecked);
    EXPECT_EQ(loaded.to, L"");

    const ReviewStatusRecord fresh = GetReviewStatus(L"r1", /*recount=*/false);
    EXPECT_THAT((CStringArray{fresh.to, fresh.cc, fresh.addedTo, fresh.addedCc, fresh.destributionMethod}),
                ElementsAre(L"t", L"c", L"at", L"ac", L"m"));
    EXPECT_THAT(fresh.reviewers, IsEmpty());
    EXPECT_EQ(g_reviewStatusList.front().to, L"t");
    EXPECT_EQ(GetReviewStatus(L"R1", /*recount=*/false).reviewID, L"");
}

TEST_F(StatusList, ReadsOddValuesAsTheHostMeansThem)
{
    LoadXml(R"(<r>text
        <SyncData><reviewID>a</reviewID><index/><isInitiator>true</isInitiator><from><b/>late</from>
                  <commentSource>MacReview:/x</commentSource></SyncData>
        <syncdata><reviewID>skipped</reviewID></syncdata>
        <SyncData><reviewID>old</reviewID><reviewID>b&#0;c</reviewID><workstate>-3x</workstate></SyncData>
    </r>)");

    ASSERT_THAT(ListedIds(), ElementsAre(L"a", L"b"));
    const ReviewStatusRecord& a = g_reviewStatusList[0];
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.workstate, -1);
    EXPECT_FALSE(a.isInitiator);
    EXPECT_EQ(a.from, L"");
    EXPECT_EQ(a.commentSource, L"MacReview:/x");
    EXPECT_EQ(g_reviewStatusList[1].index, -1);
    EXPECT_EQ(g_reviewStatusList[1].workstate, -3);
}

TEST_F(StatusList, ReviewsAreToldApartByIdAlone)
{
    LoadXml(R"(<r><SyncData><reviewID>a</reviewID><from>first</from></SyncData>
                  <SyncData><reviewID>b</reviewID></SyncData>
                  <SyncData><reviewID>c</reviewID><index>1</index></SyncData>
                  <SyncData><reviewID>d</reviewID><index>1</index></SyncData>
                  <SyncData><reviewID>a</reviewID><from>second</from></SyncData></r>)");

    ASSERT_THAT(ListedIds(), ElementsAre(L"a", L"b", L"c", L"d"));
    EXPECT_EQ(g_reviewStatusList.front().from, L"second");
}

TEST_F(StatusList, ARemovedReviewLeavesAtTheNextReload)
{
    Load({{.reviewID = L"a", .from = kAnn}, {.reviewID = L"b"}});
    // The second review takes over the number of the first.
    m_host.WriteReviews({{.reviewID = L"b"}});
    EXPECT_EQ(GetReviewStatus(L"a", /*recount=*/true).from, kAnn);

    ReloadReviewStatusList();
    EXPECT_THAT(ListedIds(), ElementsAre(L"b"));

    LoadXml("<r/>");
    EXPECT_THAT(ListedIds(), IsEmpty());
}

TEST_F(StatusList, RefreshFollowsTheFileExceptForWhatOnlyAReloadChanges)
{
    Load({{.reviewID = L"a", .pathName = L"old.pdf", .commentSource = L"old", .deadDate = L"1"}});
    m_host.WriteReviews({{.reviewID = L"a",
                          .pathName = L"new.pdf",
                          .commentSource = L"new",
                          .deadDate = L"2",
                          .isInitiator = true,
                          .folder = L"Filed",
                          .workstate = 2}});

    const ReviewStatusRecord record = GetReviewStatus(L"a", /*recount=*/false);
    EXPECT_THAT((CStringArray{record.deadDate, record.folder, record.pathName, record.commentSource}),
                ElementsAre(L"2", L"Filed", L"old.pdf", L"old"));
    EXPECT_EQ(record.workstate, 2);
    EXPECT_FALSE(record.isInitiator);
}

TEST_F(StatusList, AFileThatCannotBeReadWholeChangesNothing)
{
    Load({JoinedReview(L"a", L"EmailReview"), JoinedReview(L"b", L"NetworkFolder", LR"(\\nowhere\x)")});
    GetReviewStatus(L"a", /*recount=*/true);
    const auto expectUnchanged = [] {
        ReloadReviewStatusList();
        EXPECT_THAT(ListedIds(), ElementsAre(L"a", L"b"));
        EXPECT_THAT(Roster(GetReviewStatus(L"a", /*recount=*/true)),
                    ElementsAre("ann@example.org", "sales@example.org", "bob@example.org"));
        EXPECT_EQ(Check(L"b"), ErrorNotChecked);
    };

    const CString path = m_host.SyncDataPath();
    const std::string other = "<r><SyncData><reviewID>a</reviewID><to>x</to></SyncData></r>";
    for (std::size_t length = 0; length < other.size(); ++length) {
        SCOPED_TRACE(other.substr(0, length));
        WriteTestFile(path, other.substr(0, length));
        expectUnchanged();
    }

    CFile writer;
    ASSERT_TRUE(writer.Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS) && writer.Write(other));
    expectUnchanged();

    writer.Close();
    ASSERT_TRUE(DeleteFileW(path));
    expectUnchanged();
}

TEST_F(StatusList, AnEmailReviewListsItsSenderAndRecipientsAndIsNeverProbed)
{
    SampleReview review = JoinedReview(L"mail", L"EmailReview");
    review.cc = kCarl;
    review.numReviewers = 1;
    Load({review, JoinedReview(L"odd", L"networkfolder")});
    SetComputerOnline(false);

    const ReviewStatusRecord record = CheckAndRecount(L"mail");
    EXPECT_EQ(record.errorKind, ErrorNotChecked);
    ASSERT_THAT(Roster(record), ElementsAre("ann@example.org", "sales@example.org", "bob@example.org"));
    EXPECT_EQ(record.reviewers[0].role, RoleSender);
    EXPECT_EQ(record.reviewers[2].role, RoleRecipient);
    EXPECT_EQ(record.reviewers[2].reviewData, nullptr);
    EXPECT_EQ(record.newReviewers, 2);

    const ReviewStatusRecord unknownType = CheckAndRecount(L"odd");
    EXPECT_EQ(unknownType.errorKind, ErrorNotChecked);
    EXPECT_THAT(unknownType.reviewers, IsEmpty());
}

TEST_F(StatusList, ASharedReviewWithoutAnEntryHasFilesMissing)
{
    Load({});
    for (const wchar_t* type : {L"NetworkFolder", L"SharePoint", L"QuenorCloud", L"EmailReview"})
        g_reviewStatusList.push_back({.serverType = type, .reviewID = type, .errorKind = ErrorNone});

    for (const wchar_t* id : {L"NetworkFolder", L"SharePoint", L"QuenorCloud"})
        EXPECT_EQ(GetReviewStatus(id, /*recount=*/true).errorKind, ErrorFilesMissing) << id;
    EXPECT_EQ(GetReviewStatus(L"EmailReview", /*recount=*/true).errorKind, ErrorNone);
}

} // namespace

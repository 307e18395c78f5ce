#include "detailpage/review_details.h"

#include "env/app_state.h"
#include "env/utf8.h"
#include "support/printers.h"

#include <json/json.h>

#include <sstream>

namespace {

ReviewDetails Review(int kind)
{
    return {.m_reviewers = {{L"ann@example.org", L"Ann", L"Editor", L"1 / 4", L"Initiator"},
                            {L"bob@example.org", L"Bob", L"", L"0 / 2", L"Required"}},
            .m_nKind = kind,
            .m_strReviewKey = L"key",
            .m_strFileName = L"plan.pdf",
            .m_strFileLocation = L"C:\\plan.pdf",
            .m_strSentTime = L"then",
            .m_strDeadline = L"soon",
            .m_strStatus = L"Active",
            .m_strErrorMsg = L"oops",
            .m_strComments = L"1 new / 6 total",
            .m_strReviewers = L"0 new / 2 active"};
}

Json::Value Parsed(const CString& document)
{
    Json::Value root;
    std::istringstream(ToUtf8(document)) >> root;
    return root;
}

// The texts of an array, or those under `key` in each of its objects, parted by commas.
std::string Joined(const Json::Value& array, const char* key = nullptr)
{
    std::string joined;
    for (const Json::Value& element : array)
        joined += (joined.empty() ? "" : ",") + (key ? element[key] : element).asString();
    return joined;
}

class PageJson : public testing::Test
{
protected:
    AppState m_app;
};

TEST_F(PageJson, DescribesASharedReview)
{
    const std::string expected =
        R"({"Action":[{"AcName":"ViewComments","AcTitle":"View Comments","Module":"ReviewOakmere"},)"
        R"({"AcName":"EmailAllReviewers","AcTitle":"Email All Reviewers","Module":"ReviewOakmere"},)"
        R"({"AcName":"ChangeDeadline","AcTitle":"Change Deadline","Module":"ReviewOakmere"},)"
        R"({"AcName":"EndReview","AcTitle":"End Review","Module":"ReviewOakmere"},)"
        R"({"AcName":"AddReviewers","AcTitle":"Add Reviewers","Module":"ReviewOakmere"},)"
        R"({"AcName":"StartNewReviewWithSameReviewers","AcTitle":"Start New Review with Same Reviewers",)"
        R"("Module":"ReviewOakmere"}],)"
        R"("Content":[{"CTName":"FileLocation","CTTitle":"File Location:","CTValue":"C:\\plan.pdf"},)"
        R"({"CTName":"SentTime","CTTitle":"Sent:","CTValue":"then"},)"
        R"({"CTName":"Deadline","CTTitle":"Deadline:","CTValue":"soon"},)"
        R"({"CTName":"Status","CTTitle":"Status:","CTValue":"Active"},)"
        R"({"CTName":"ErrorMsg","CTTitle":"","CTValue":"oops"}],)"
        R"("End":0,"Title":"Reviews > Sent > plan.pdf","Type":21,)"
        R"("UserContent":{"ListStat":[{"CTName":"Comments","CTTitle":"Comments:","CTValue":"1 new / 6 total"},)"
        R"({"CTName":"Reviewers","CTTitle":"Reviewers:","CTValue":"0 new / 2 active"}],)"
        R"("ListTitle":["Email","Reviewer Name","Title","Comments: New/Total","Type"],"UCTitle":"Reviewers"}})"
        "\n";
    EXPECT_EQ(ToUtf8(Review(21).BuildContentJson()), expected);
}

TEST_F(PageJson, DescribesEveryKind)
{
    const char* const sent = "Reviews > Sent > plan.pdf";
    const char* const joined = "Reviews > Joined > plan.pdf";
    const char* const sharedColumns = "Email,Reviewer Name,Title,Comments: New/Total,Type";
    const char* const emailColumns = "Email,Reviewer Name,Title,Type";
    const struct
    {
        int kind;
        bool shared;
        const char* title;
        const char* labels;
        const char* columns;
    } cases[] = {
        {20, false, sent, "File Location:,Sent:,Status:", emailColumns},
        {21, true, sent, "File Location:,Sent:,Deadline:,Status:,", sharedColumns},
        {22, true, sent, "File Location:,Sent:,Deadline:,Status:,", sharedColumns},
        {23, true, sent, "File Location:,Sent:,Deadline:,Status:,", sharedColumns},
        {30, false, joined, "File Location:,Received On:,Status:", emailColumns},
        {31, true, joined, "File Location:,Received On:,Deadline:,Status:,", sharedColumns},
        {24, false, "", "File Location:", "Email,Reviewer Name,Title"},
    };
    for (const auto& [kind, shared, title, labels, columns] : cases) {
        SCOPED_TRACE(kind);
        ReviewDetails review = Review(kind);
        review.m_bActive = 0;
        const Json::Value root = Parsed(review.BuildContentJson());
        EXPECT_EQ(root["Type"], kind);
        EXPECT_EQ(root["Title"], title);
        EXPECT_EQ(root.get("End", "absent"), shared ? Json::Value(1) : Json::Value("absent"));
        EXPECT_EQ(Joined(root["Content"], "CTTitle"), labels);
        EXPECT_EQ(Joined(root["UserContent"]["ListTitle"]), columns);
        EXPECT_EQ(root["UserContent"].isMember("ListStat"), shared);
    }
}

TEST_F(PageJson, OffersTheButtonsThatFitTheReview)
{
    const struct
    {
        std::vector<int> kinds;
        bool active;
        bool hidden;
        std::string further;
    } cases[] = {
        {{21, 22, 23}, true, false, ",ChangeDeadline,EndReview,AddReviewers,StartNewReviewWithSameReviewers"},
        {{21, 22, 23}, false, false, ",ChangeDeadline,StartNewReviewWithSameReviewers"},
        {{20}, true, false, ",AddReviewers"},
        {{20}, false, false, ",AddReviewers"},
        {{20, 21, 22, 23}, true, true, ""},
        {{20, 21, 22, 23}, false, true, ""},
        {{30, 31}, true, false, ",EmailInitiator"},
        {{30, 31}, false, true, ",EmailInitiator"},
        {{0, 24}, true, false, ""},
    };
    for (const auto& [kinds, active, hidden, further] : cases) {
        for (const int kind : kinds) {
            m_app.m_bHideReviewActions = hidden;
            ReviewDetails review = Review(kind);
            review.m_bActive = active;
            EXPECT_EQ(Joined(Parsed(review.BuildContentJson())["Action"], "AcName"),
                      "ViewComments,EmailAllReviewers" + further)
                << "kind " << kind << ", active " << active << ", hidden " << hidden;
        }
    }
}

TEST_F(PageJson, ListsTheReviewersOfEveryKind)
{
    const std::string shared =
        R"({"ErrorMsg":"oops","ListStat":{"Comments":"1 new / 6 total","Reviewers":"0 new / 2 active"},)"
        R"("UserContent":[)"
        R"({"Comments":"1 / 4","Email":"ann@example.org","ListTitle":"Editor","ReName":"Ann","Type":"Initiator"},)"
        R"({"Comments":"0 / 2","Email":"bob@example.org","ListTitle":"","ReName":"Bob","Type":"Required"}]})"
        "\n";
    const std::string byEmail =
        R"({"UserContent":[{"Email":"ann@example.org","ListTitle":"Editor","ReName":"Ann","Type":"Initiator"},)"
        R"({"Email":"bob@example.org","ListTitle":"","ReName":"Bob","Type":"Required"}]})"
        "\n";
    for (const int kind : {21, 22, 23, 31})
        EXPECT_EQ(ToUtf8(Review(kind).BuildListJson()), shared) << kind;
    for (const int kind : {20, 30})
        EXPECT_EQ(ToUtf8(Review(kind).BuildListJson()), byEmail) << kind;

    ReviewDetails nobody = Review(20);
    nobody.m_reviewers.clear();
    EXPECT_EQ(ToUtf8(nobody.BuildListJson()), "{\"UserContent\":null}\n");
}

TEST_F(PageJson, CarriesAnyTextUnchanged)
{
    const CString awkward = L"\"100%s\" \\ <b>Pr\u00FCfung \u6587\U0001F600\n";
    ReviewDetails review = Review(31);
    review.m_strFileName = awkward;
    review.m_reviewers[0].name = awkward;

    EXPECT_EQ(Parsed(review.BuildContentJson())["Title"], "Reviews > Joined > " + ToUtf8(awkward));
    EXPECT_EQ(Parsed(review.BuildListJson())["UserContent"][0]["ReName"], ToUtf8(awkward));
}

} // namespace

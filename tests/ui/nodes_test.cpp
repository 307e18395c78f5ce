#include "ui/review_texts.h"
#include "ui/tree_images.h"
#include "ui/tree_item_data.h"

#include "env/dates.h"
#include "support/host_profile.h"
#include "support/printers.h"

namespace {

constexpr wchar_t kPast[] = L"200001010900";
constexpr wchar_t kFuture[] = L"299901010900";

ReviewDetails Describe(const TreeItemData& review)
{
    ReviewDetails details;
    DescribeReview(review, details);
    DescribeReviewers(review, details);
    return details;
}

} // namespace

TEST(ReviewNodes, AreSentOnlyForTheInitiatorInTheEditingEdition)
{
    const struct
    {
        bool editor;
        bool isInitiator;
        const wchar_t* from;
        const wchar_t* serverType;
        std::optional<TreeNodeType> type;
    } cases[] = {
        {true, true, L"ANN@example.com", L"EmailReview", NodeSentEmail},
        {true, true, L"ann@example.com", L"NetworkFolder", NodeSentNetworkFolder},
        {true, true, L"ann@example.com", L"SharePoint", NodeSentSharePoint},
        {true, true, L"ann@example.com", L"QuenorCloud", NodeSentQuenorCloud},
        {true, true, L"bob@example.com", L"EmailReview", NodeJoinedEmail},
        {true, false, L"ann@example.com", L"QuenorCloud", NodeJoinedShared},
        {false, true, L"ann@example.com", L"SharePoint", NodeJoinedShared},
        {true, true, L"ann@example.com", L"sharepoint", std::nullopt},
    };
    for (const auto& c : cases) {
        HostProfile profile(c.editor);
        profile.SetUserEmail(L"ann@example.com");
        const auto node =
            MakeReviewNode({.serverType = c.serverType, .from = c.from, .isInitiator = c.isInitiator});
        EXPECT_EQ(node ? std::optional(node->nodeType) : std::nullopt, c.type)
            << c.from << " " << c.serverType;
    }
}

TEST(ReviewNodes, LoseOnlyTheLastExtensionAndShowTheirKindAndState)
{
    const HostProfile profile;
    EXPECT_EQ(MakeReviewNode({.serverType = L"EmailReview", .fileName = L"Plan.final.pdf"})->fileName,
              L"Plan.final");
    EXPECT_EQ(MakeReviewNode({.serverType = L"EmailReview", .fileName = L"Plan"})->fileName, L"Plan");

    EXPECT_EQ(ReviewImage(L"C:\\a.pdf", false), 2);
    EXPECT_EQ(ReviewImage(L"pdf", true), 7);
    EXPECT_EQ(ReviewImage(L"C:\\a.PPDF", false), 8);
    EXPECT_EQ(ReviewImage(L"C:\\a.ppdf", true), 9);
}

TEST(ReviewTexts, ToolTipsNameTheKindOfAReviewDirectlyInItsGroup)
{
    const TreeItemData cloud{.nodeType = NodeSentQuenorCloud, .serverType = L"QuenorCloud"};
    EXPECT_EQ(NodeToolTip(cloud, L"Plan", true), L"Quenor Server Shared Review of Plan");
    EXPECT_EQ(NodeToolTip({.nodeType = NodeJoinedEmail, .serverType = L"EmailReview"}, L"Plan", true),
              L"Email-based Review of Plan");
    EXPECT_EQ(NodeToolTip({.nodeType = NodeJoinedShared, .serverType = L"SharePoint"}, L"Plan", true),
              L"Shared Review of Plan");
    EXPECT_EQ(NodeToolTip(cloud, L"Plan", false), L"Plan");
    EXPECT_EQ(NodeToolTip({.nodeType = NodeFolder}, L"Drafts", true), L"Drafts");

    EXPECT_EQ(NodeToolTip(cloud, std::wstring(78, L'x'), false), CString(std::wstring(78, L'x')));
    EXPECT_EQ(NodeToolTip(cloud, std::wstring(79, L'x'), false), CString(std::wstring(76, L'x') + L"..."));
}

TEST(ReviewTexts, OnlySharedReviewsHaveCountsInTheirRow)
{
    TreeItemData review{
        .serverType = L"SharePoint", .newReviewers = 1, .activeReviewers = 2, .totalComments = 7};
    ReviewListRow row = MakeListRow(review);
    EXPECT_EQ((CStringArray{row.deadline, row.comments, row.reviewers}),
              (CStringArray{L"None", L"0 / 7", L"1 / 2"}));

    review.serverType = L"EmailReview";
    row = MakeListRow(review);
    EXPECT_EQ((CStringArray{row.deadline, row.comments, row.reviewers}), CStringArray(3));

    review.deadDate = kFuture;
    EXPECT_EQ(MakeListRow(review).deadline, FormatStamp(kFuture));
}

TEST(ReviewTexts, DetailsFollowTheDeadlineAndTheLastCheck)
{
    TreeItemData review{.nodeType = NodeJoinedShared, .deadlineState = DeadlineAhead, .totalComments = 12};
    ReviewDetails details = Describe(review);
    EXPECT_TRUE(details.m_bActive);
    EXPECT_EQ(details.m_strDeadline, L"None");
    EXPECT_EQ(details.m_strStatus, L"Active");
    EXPECT_EQ(details.m_strComments, L"0 new / 12 total");
    EXPECT_EQ(details.m_strErrorMsg, L"");

    review.deadDate = kPast;
    details = Describe(review);
    EXPECT_FALSE(details.m_bActive);
    EXPECT_EQ(details.m_strStatus, L"Review has Ended");

    const std::pair<ReviewErrorKind, const wchar_t*> errors[] = {
        {ErrorNoResponse, L"did not get a response"},
        {ErrorSignIn, L"ID or password"},
        {ErrorFilesMissing, L"files are missing"},
        {ErrorOffline, L"cannot access the network"}};
    for (const auto& [kind, words] : errors) {
        review.errorKind = kind;
        EXPECT_GE(Describe(review).m_strErrorMsg.Find(words), 0) << words;
    }
}

TEST(ReviewTexts, ARoleNeedsTheWholeAddress)
{
    TreeItemData review{.nodeType = NodeSentSharePoint,
                        .from = L"presales@example.org",
                        .to = L"presales@example.org; Bob Ash <BOB@example.org> ;o'neil@example.org",
                        .cc = L"sales@example.org.uk;sales@example.org",
                        .addedTo = L"cy@example.org",
                        .addedCc = L"'di@example.org'"};
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"presales@example.org", L"Initiator"},
        {L"sales@example.org", L"Optional"},
        {L"bob@Example.org", L"Required"},
        {L" cy@example.org", L"Required"},
        {L"di@example.org", L"Optional"},
        {L"neil@example.org", L"Added"},
        {L"di@example.or", L"Added"},
        {L"", L"Added"},
    };
    for (const auto& [address, role] : cases) {
        review.reviewers = {{.email = address, .commentCount = 3}};
        const ReviewerRow row = Describe(review).m_reviewers.at(0);
        EXPECT_EQ(row.role, role) << address;
        EXPECT_EQ(row.comments, L"0 / 3");
    }
}

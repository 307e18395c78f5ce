#include "driver/input.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"
#include "ui/main_window_timers.h"
#include "ui/tree_images.h"

using namespace driver;
using testing::ElementsAre;

namespace {

using NavigationTree = AppTest;

TEST_F(NavigationTree, SortsTheReviewsOfTheEditingEditionIntoGroupsAndFolders)
{
    SampleReview ended = OnServer(SentReview(L"Ended"));
    ended.workstate = 2;
    ended.deadDate = SampleStamp(-std::chrono::days(1));
    SampleReview guarded = JoinedReview(L"Guarded");
    guarded.pathName = L"C:\\Documents\\Guarded.v2.PPDF";
    SampleReview underOldAddress = SentReview(L"Former");
    underOldAddress.from = L"ann@old.example.com";

    RunningApp& app = Start({SentReview(L"Budget"), FiledIn(L"plans", SentReview(L"Roadmap")), ended, guarded,
                             OnServer(SentReview(L"Unknown"), L"ftp://example.com", L"Ftp"),
                             FiledIn(L"PLANS", SentReview(L"Agenda")), FiledIn(L"Work", SentReview(L"Memo")),
                             FiledIn(L"Plans", JoinedReview(L"Contract")), underOldAddress},
                            {.selectKey = L"Contract"});
    const Tree& tree = app.NavigationTree();
    EXPECT_THAT(tree.Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"    Work", L"      Memo", L"    plans", L"      Roadmap",
                            L"      Agenda", L"    Budget", L"    Ended", L"  Joined", L"    Plans",
                            L"      Contract", L"    Guarded.v2", L"    Former"));
    EXPECT_EQ(tree.SelectedLabel(), L"Contract");

    const std::pair<const wchar_t*, TreeImage> images[] = {
        {L"Reviews", ImageRoot},   {L"Sent", ImageSentGroup}, {L"Joined", ImageJoinedGroup},
        {L"Work", ImageFolder},    {L"Budget", ImageReview},  {L"Ended", ImageReviewEnded},
        {L"Guarded.v2", ImagePpdf}};
    for (const auto& [label, image] : images) {
        SCOPED_TRACE(Quoted(label));
        const TreeNode node = tree.Node(label);
        const bool isReview = image == ImageReview || image == ImageReviewEnded || image == ImagePpdf;
        EXPECT_EQ(node.image, image);
        EXPECT_EQ(node.hasButton, !isReview);
        EXPECT_EQ(node.expanded, !isReview);
    }
}

TEST_F(NavigationTree, HasOnlyJoinedReviewsInTheViewingEdition)
{
    RunningApp& app =
        Start({SentReview(L"Budget"), FiledIn(L"Work", SentReview(L"Memo")), JoinedReview(L"Contract")},
              {.editor = false, .selectKey = L"Sent"});
    const Tree& tree = app.NavigationTree();
    EXPECT_THAT(tree.Outline(), ElementsAre(L"Reviews", L"  Joined", L"    Work", L"      Memo",
                                            L"    Budget", L"    Contract"));
    EXPECT_EQ(tree.SelectedLabel(), L"Reviews");

    // The start page has one link, on the upper line.
    const HWND link = app.Control(IDC_START_JOINED_LINK);
    EXPECT_FALSE(FindControl(app.Handle(), IDC_START_SENT_LINK));
    EXPECT_FALSE(FindControl(app.Handle(), IDC_START_LOWER_BULLET));
    EXPECT_EQ(ScreenRectOf(link).top, ScreenRectOf(app.Control(IDC_START_UPPER_BULLET)).top);
    Click(link);
    EXPECT_EVENTUALLY(tree.SelectedLabel(), L"Joined");
    EXPECT_EVENTUALLY(app.ReviewList().Rows().size(), 3u);
}

TEST_F(NavigationTree, FollowsTheLinksAndTheKeys)
{
    RunningApp& app = Start({FiledIn(L"Work", SentReview(L"Memo"))});
    const Tree& tree = app.NavigationTree();
    EXPECT_FALSE(tree.Node(L"Joined").hasButton);

    // On the start page Escape must not close the window.
    Click(app.Control(IDC_START_TITLE));
    PressKey(VK_ESCAPE);

    Click(app.Control(IDC_START_SENT_LINK));
    EXPECT_EQ(TextOf(app.Control(IDC_SENT_CAPTION)), L"Reviews > Sent");
    EXPECT_EQ(tree.SelectedLabel(), L"Sent");

    // The link has handed the focus to the tree, where Enter must not close the window.
    PressKey(VK_RETURN);
    PressKey(VK_DOWN);
    EXPECT_EVENTUALLY(TextOf(app.Control(IDC_SENT_CAPTION)), L"Reviews > Sent > Work");

    Click(app.Control(IDC_COLLAPSE_ALL));
    app.Control(IDC_START_TITLE);
    EXPECT_EQ(tree.SelectedLabel(), L"Reviews");
    EXPECT_FALSE(tree.Node(L"Reviews").expanded);
    EXPECT_FALSE(tree.Node(L"Sent").expanded);
    EXPECT_TRUE(tree.Node(L"Work").expanded);

    Click(app.Control(IDC_EXPAND_ALL));
    EXPECT_EVENTUALLY(tree.Node(L"Sent").expanded, true);
    EXPECT_TRUE(tree.Node(L"Reviews").expanded);
}

TEST_F(NavigationTree, IsReloadedByItsTimerAndKeepsTheSelection)
{
    RunningApp& app = Start({SentReview(L"Budget"), JoinedReview(L"Contract")}, {.selectKey = L"Contract"});
    const Tree& tree = app.NavigationTree();

    WriteProfile({JoinedReview(L"Minutes"), FiledIn(L"Legal", JoinedReview(L"Contract"))});
    app.FireTimer(TIMER_RELOAD);
    EXPECT_EVENTUALLY(tree.Outline(), ElementsAre(L"Reviews", L"  Sent", L"  Joined", L"    Legal",
                                                  L"      Contract", L"    Minutes"));
    EXPECT_EQ(tree.SelectedLabel(), L"Contract");

    WriteProfile({JoinedReview(L"Minutes")});
    app.FireTimer(TIMER_RELOAD);
    EXPECT_EVENTUALLY(tree.SelectedLabel(), L"Reviews");
    app.Control(IDC_START_TITLE);
    EXPECT_EQ(app.PageText(), L"");
}

TEST_F(NavigationTree, IsSortedAnewWhenASecondStartFindsAnotherAddress)
{
    RunningApp& app = Start({SentReview(L"Budget"), JoinedReview(L"Contract"), JoinedReview(L"Old")});
    app.OpenMenu(L"Old").Choose(L"Remove Review from Oakmere");
    app.AnswerDialog(IDOK);
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(), testing::Not(testing::Contains(L"    Old")));
    app.Select(L"Budget");

    SampleProfile(true).SetUserEmail(L"cleo@example.com");
    app.Host().StartProgram(L"");
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(),
                      ElementsAre(L"Reviews", L"  Sent", L"  Joined", L"    Budget", L"    Contract"));
    EXPECT_EQ(app.NavigationTree().SelectedLabel(), L"Budget");
}

} // namespace

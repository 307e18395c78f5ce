#include "driver/input.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "e2e/server_test.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"
#include "ui/main_window_timers.h"
#include "ui/tree_ctrl_ex.h"

#include <functional>

using namespace driver;
using testing::AllOf;
using testing::ElementsAre;

namespace {

// Every node is freed and made anew while the user is in the middle of something.
class Rebuild : public AppTest
{
protected:
    // The review that this puts first shows that the reload is done, and shifts all the others.
    void Reload(const RunningApp& app, std::vector<SampleReview> reviews)
    {
        const CString newcomer = L"New " + std::to_wstring(++m_reloads);
        reviews.insert(reviews.begin(), SentReview(newcomer));
        WriteProfile(reviews);
        app.FireTimer(TIMER_RELOAD);
        app.NavigationTree().Node(newcomer);
    }

    const SampleReview m_budget = SentReview(L"Budget");
    const SampleReview m_memo = FiledIn(L"Work", SentReview(L"Memo"));

private:
    int m_reloads = 0;
};

TEST_F(Rebuild, UnderAMenuLeavesTheCommandWithTheChosenReviewAndFolder)
{
    RunningApp& app = Start({m_budget, m_memo});

    PopupMenu menu = app.OpenMenu(L"Budget");
    Reload(app, {m_memo});
    menu.Choose(L"Open");

    menu = app.OpenMenu(L"Memo");
    Reload(app, {m_budget, m_memo});
    menu.Choose(L"Email All Reviewers");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Memo"}));

    // The new folder takes the place in the list that the chosen one had.
    menu = app.OpenMenu(L"Budget").OpenSubMenu(L"Send to Folder");
    Reload(app, {m_budget, m_memo, FiledIn(L"Archive", SentReview(L"Old"))});
    menu.Choose(L"Work");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", L"Budget", L"Work"}));

    // A second start waits for the menu.
    menu = app.OpenMenu(L"Memo");
    SampleProfile(true).SetUserEmail(L"cleo@example.com");
    app.Host().WaitForProgramExit(app.Host().StartProgram(L"Old"));
    menu.Choose(L"Email All Reviewers");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Memo"}));
    EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), L"Old");
}

TEST_F(Rebuild, UnderADialogLeavesTheAnswerWithTheChosenReviewAndFolder)
{
    RunningApp& app = Start({m_budget, m_memo});

    app.OpenMenu(L"Memo").Choose(L"Remove Review from Oakmere");
    app.Dialog();
    Reload(app, {m_budget});
    app.AnswerDialog(IDOK);

    app.OpenMenu(L"Budget").Choose(L"Create New Folder");
    app.Dialog();
    Reload(app, {m_budget, m_memo, FiledIn(L"Archive", SentReview(L"Old"))});
    app.EnterFolderName(L"Drafts");

    app.OpenMenu(L"Work").Choose(L"Remove Folder from Oakmere");
    app.Dialog();
    Reload(app, {m_budget, m_memo, FiledIn(L"Work", SentReview(L"Note"))});
    app.AnswerDialog(IDOK);
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveMoreFile", L"Memo#Note"}));
    EXPECT_THAT(app.NavigationTree().Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"    Archive", L"    Drafts", L"    New 3", L"    Budget",
                            L"  Joined"));

    // With another address the review changes sides.
    app.OpenMenu(L"Budget").Choose(L"Remove Review from Oakmere");
    const HWND question = app.Dialog();
    SampleProfile(true).SetUserEmail(L"cleo@example.com");
    app.Host().WaitForProgramExit(app.Host().StartProgram(L"Sent"));
    EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), L"Sent");
    // The window has come to the front, but has left the keyboard with the dialog.
    EXPECT_EQ(GetForegroundWindow(), question);
    PressKey(VK_RETURN);
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveFile", L"Budget"}));
}

TEST_F(Rebuild, UnderTheEndReviewQuestionLeavesTheAnswerWithAReviewThatIsLeft)
{
    const SampleReview plan = OnServer(SentReview(L"Plan"));
    RunningApp& app = Start({m_budget, plan});
    const std::pair<const char*, std::function<void()>> questions[] = {
        {"the tree's menu", [&] { app.OpenMenu(L"Plan").Choose(L"End Review"); }},
        // The page is shown afresh, and awaited until its check has brought the reviewers: the page's buttons
        // may move when they come.
        {"the page's button",
         [&] {
             app.Select(L"Budget");
             EXPECT_EVENTUALLY(app.PageText(), Shows(L"Budget\n"));
             app.Select(L"Plan");
             EXPECT_EVENTUALLY(app.PageText(), AllOf(Shows(L"Plan\n"), Shows(L"\tRequired\n")));
             app.PressPageButton(L"End Review");
         }},
    };
    for (const auto& [where, ask] : questions) {
        SCOPED_TRACE(where);
        Reload(app, {m_budget, plan});
        ask();
        app.Dialog();
        Reload(app, {m_budget});
        app.AnswerDialog(IDOK);
        // The host would be told to end a review that it no longer has.
        app.OpenMenu(L"Budget").Choose(L"Email All Reviewers");
        EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Budget"}));

        Reload(app, {m_budget, plan});
        ask();
        app.Dialog();
        Reload(app, {m_budget, plan});
        // Its node is a new one now, but it is the same review.
        app.AnswerDialog(IDOK);
        EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EndReview", L"Plan"}));
    }
}

TEST_F(Rebuild, BeforeANodeIsShownLeavesThePageAlone)
{
    RunningApp& app = Start({m_budget, m_memo}, {.selectKey = L"Sent"});
    const std::vector<TreeNode> freed = app.NavigationTree().Nodes();
    Reload(app, {m_budget});
    for (const TreeNode& node : freed)
        PostMessageW(app.NavigationTree().Handle(), WM_USER_SHOW_NODE, reinterpret_cast<WPARAM>(node.handle),
                     0);

    // Posted messages come before input, so all have been handled when the menu opens.
    app.OpenMenu(L"Sent").Dismiss();
    ASSERT_TRUE(FindControl(app.Handle(), IDC_SENT_LIST));
    EXPECT_EQ(TextOf(app.Control(IDC_SENT_CAPTION)), L"Reviews > Sent");
    EXPECT_THAT(app.ReviewList().Rows(), testing::SizeIs(2));
}

} // namespace

/*
 * Checks what the program does with the host's reply to a command, whether it comes at once, late,
 * as a failure or not at all. A test chooses a menu entry, and the sample host answers by itself
 * or holds the reply until the test releases or fails it. While it is held the panes are disabled,
 * which gives the tests time to move the selection, minimize the window or end another host. The
 * outcome is then read from the tree, the page and the stored profile.
 */
#include "driver/window.h"
#include "e2e/app_test.h"
#include "env/dates.h"
#include "hostlink/shared_memory.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"

using namespace driver;
using testing::_;
using testing::ElementsAre;

namespace {

class HostReplies : public AppTest
{
protected:
    // Reads what the host has stored, not what the program shows, so the two can be compared. It
    // fits only while the review in question is the first in the profile.
    static CString StoredDeadlineOfFirst()
    {
        return FormatStamp(SampleProfile(true).ReadReviews().at(0).deadDate);
    }

    // The text is checked before the answer, because the dialog is gone afterwards.
    static void CloseTip(const RunningApp& app, const CString& text)
    {
        EXPECT_EQ(TextOf(FindControl(app.Dialog(), IDC_TIP_TEXT)), text);
        app.AnswerDialog(IDOK);
    }

    // The panes are disabled, but a second start can still move the selection.
    static void MoveSelectionThenReply(RunningApp& app, const CString& key, const CString& label)
    {
        // The caller must have held the reply. Waiting for the command first makes sure that it
        // was sent before the selection moves, and the new selection must have arrived before the
        // reply is released, or the reply could be handled under the old one.
        app.Host().NextCommand();
        app.Host().StartProgram(key);
        EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), label);
        app.Host().ReleaseReply();
    }

    // Gives a plain bool, so that EXPECT_EVENTUALLY can ask again until the page has caught up.
    static bool PageShows(const RunningApp& app, const CString& text)
    {
        return app.PageText().Find(text.View()) >= 0;
    }
};

TEST_F(HostReplies, ShowWhatTheHostHasChanged)
{
    RunningApp& app = Start({OnServer(SentReview(L"Budget"))});

    app.OpenMenu(L"Budget").Choose(L"Change Deadline");
    CloseTip(app, L"Status: The deadline has been changed.");
    const CString deadline = StoredDeadlineOfFirst();
    EXPECT_EVENTUALLY(PageShows(app, deadline), true);

    app.OpenMenu(L"Budget").Choose(L"Add Reviewers");
    CloseTip(app, L"Status: The reviewers have been added.");
    EXPECT_EVENTUALLY(PageShows(app, L"added1@example.com"), true);

    app.OpenMenu(L"Budget").Choose(L"End Review");
    app.AnswerDialog(IDOK);
    EXPECT_EVENTUALLY(PageShows(app, L"Review has Ended"), true);

    app.OpenMenu(L"Budget").Choose(L"Start New Review with Same Reviewers");
    // The new review has the same name as the old one, so the label appears twice.
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(),
                      ElementsAre(L"Reviews", L"  Sent", L"    Budget", L"    Budget", L"  Joined"));
    EXPECT_TRUE(app.NavigationTree().Node(L"Budget").selected);
}

TEST_F(HostReplies, OfFailureChangeNothingButANewReviewReloadsAllTheSame)
{
    RunningApp& app = Start({OnServer(SentReview(L"Budget"))});

    app.Host().FailReply();
    app.OpenMenu(L"Budget").Choose(L"Remove Review from Oakmere");
    app.AnswerDialog(IDOK);
    app.Host().NextCommand();
    // Enabled panes show that the reply has been handled; before that, an unchanged tree would
    // prove nothing.
    EXPECT_EVENTUALLY(app.ArePanesEnabled(), true);
    EXPECT_THAT(app.NavigationTree().Outline(), testing::Contains(L"    Budget"));

    // The reply also brings back a window that was put away meanwhile.
    app.Host().HoldReply();
    app.OpenMenu(L"Budget").Choose(L"Change Deadline");
    app.Host().NextCommand();
    Ask(app.Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
    ASSERT_TRUE(IsIconic(app.Handle()));
    app.Host().FailReply();
    EXPECT_EVENTUALLY(IsIconic(app.Handle()), FALSE);

    // Contract is put into the profile without telling the program. It can appear in the tree only
    // through a reload, which is thus shown to happen despite the failed reply.
    WriteProfile({OnServer(SentReview(L"Budget")), JoinedReview(L"Contract")});
    app.Host().FailReply();
    app.OpenMenu(L"Budget").Choose(L"Start New Review with Same Reviewers");
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(),
                      ElementsAre(L"Reviews", L"  Sent", L"    Budget", L"  Joined", L"    Contract"));
}

TEST_F(HostReplies, AreNotAwaitedForACommandThatCouldNotBeSent)
{
    // One character more than a value in the shared memory may have, so the command cannot be
    // handed over.
    SampleReview unsendable = SentReview(L"Budget");
    unsendable.reviewID = std::wstring(USharedMemory::kMaxValueLength + 1, L'x');
    RunningApp& app = Start({unsendable, SentReview(L"Letter")});

    app.OpenMenu(L"Budget").Choose(L"Email All Reviewers");
    // The second menu opens only in a pane that is enabled again.
    app.OpenMenu(L"Letter").Choose(L"Email All Reviewers");
    // The first command to arrive is the one for Letter, so nothing was sent for Budget.
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Letter"}));
}

TEST_F(HostReplies, StillCountWhenAnotherHostHasEndedMeanwhile)
{
    RunningApp& app = Start({SentReview(L"Budget")});
    app.Host().HoldReply();
    app.OpenMenu(L"Budget").Choose(L"Remove Review from Oakmere");
    app.AnswerDialog(IDOK);
    app.Host().NextCommand();
    SampleHost bystander({.stay = true});
    // The second host's program finds one running already and ends with 0, leaving both hosts with
    // the same program.
    ASSERT_THAT(bystander.WaitForProgramExit(), testing::Optional(0u));

    // The end of any host enables the panes, although the reply from the first is still due. That
    // late reply must still remove the review.
    bystander.Quit();
    EXPECT_EVENTUALLY(app.ArePanesEnabled(), true);
    app.Host().ReleaseReply();
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(), testing::Not(testing::Contains(L"    Budget")));
}

TEST_F(HostReplies, ActOnTheReviewOfTheCommandAndNotOnTheSelection)
{
    RunningApp& app = Start({OnServer(SentReview(L"Budget")), SentReview(L"Letter"), SentReview(L"Memo"),
                             JoinedReview(L"Contract")});

    app.Host().HoldReply();
    app.OpenMenu(L"Budget").Choose(L"Change Deadline");
    MoveSelectionThenReply(app, L"Sent", L"Sent");
    CloseTip(app, L"Status: The deadline has been changed.");
    const CString deadline = StoredDeadlineOfFirst();
    // Three rows for the three sent reviews; Contract is on the other side. Budget's row has the
    // new deadline although Sent was selected when the reply came.
    EXPECT_EVENTUALLY(app.ReviewList().Rows(), ElementsAre(ElementsAre(L"Budget", deadline, _, _), _, _));

    // The selection goes to a review on the other side, to the root and to the list that holds the
    // removed review. The key for a second start can differ from the label: "Review" selects
    // "Reviews".
    const struct
    {
        const wchar_t* review;
        const wchar_t* key;
        const wchar_t* label;
    } removals[] = {{L"Letter", L"Contract", L"Contract"},
                    {L"Memo", L"Review", L"Reviews"},
                    {L"Budget", L"Sent", L"Sent"}};
    for (const auto& [review, key, label] : removals) {
        SCOPED_TRACE(Quoted(review));
        app.Host().HoldReply();
        app.OpenMenu(review).Choose(L"Remove Review from Oakmere");
        app.AnswerDialog(IDOK);
        MoveSelectionThenReply(app, key, label);
        // Waits for the removal first, since the selection could only be lost by the update that
        // takes the node away.
        EXPECT_EVENTUALLY(app.NavigationTree().Outline(),
                          testing::Not(testing::Contains(CString(L"    ") + review)));
        EXPECT_EQ(app.NavigationTree().SelectedLabel(), label);
    }
    EXPECT_THAT(app.NavigationTree().Outline(),
                ElementsAre(L"Reviews", L"  Sent", L"  Joined", L"    Contract"));
    // The last one's row has gone from the list that was shown.
    app.Control(IDC_SENT_EMPTY_TEXT);
}

} // namespace

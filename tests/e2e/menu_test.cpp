/*
 * Drives the context menus of the tree in the running program and compares what they offer, what
 * they send and what they ask with fixed expectations. The tests start from the same set of
 * reviews, which differ in side, server and deadline, so a missing entry can be traced to one of
 * these. A menu is flattened to a single string for comparison. Commands are read back from the
 * sample host, in the order in which it received them, so an unexpected one shows up as a mismatch
 * at the next read.
 */
#include "driver/window.h"
#include "e2e/app_test.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"

using namespace driver;
using testing::ElementsAre;

namespace {

class TreeMenus : public AppTest
{
protected:
    // Shared and Ended are sent reviews on a server, Mailed is a sent one without a server in the
    // folder Work, and Contract is a joined one on a server. The tests find the nodes by these
    // labels.
    RunningApp& StartWithEveryKind(const SampleHostOptions& options = {})
    {
        SampleReview ended = OnServer(SentReview(L"Ended"));
        // By the clock only: the host has not marked it yet.
        ended.deadDate = SampleStamp(-std::chrono::days(1));
        return Start({OnServer(SentReview(L"Shared")), ended, FiledIn(L"Work", SentReview(L"Mailed")),
                      OnServer(JoinedReview(L"Contract"))},
                     options);
    }

    // The labels of a node's menu, with a bar between them.
    static CString MenuOf(const RunningApp& app, const CString& node)
    {
        // The labels are read after the menu is dismissed, so this relies on PopupMenu still
        // giving them once it is closed.
        const PopupMenu menu = app.OpenMenu(node);
        menu.Dismiss();
        CString text;
        // The first label gets no bar in front: "Expand", "-" and "Remove" become
        // "Expand|-|Remove", where the "-" is a separator.
        for (const CString& label : menu.Labels())
            text += text.IsEmpty() ? label : L"|" + label;
        return text;
    }
};

TEST_F(TreeMenus, OfferWhatSuitsEachKindOfNode)
{
    // Written before the start, so that the tree has a folder without any review in it from the
    // beginning.
    SampleProfile(true).SetValue(StoredFoldersKey(false), L"T0", L"Empty");
    RunningApp& app = StartWithEveryKind();

    EXPECT_EQ(
        MenuOf(app, L"Shared"),
        L"Open|-|Change Deadline|End Review|Remove Review from Oakmere|-|Email All Reviewers|Add Reviewers|"
        L"Start New Review with Same Reviewers|-|Create PDF from Oakmere Details|-|Create New Folder|"
        L"Send to Folder");
    // A passed deadline takes away End Review and Add Reviewers, but the deadline can still be
    // changed.
    EXPECT_EQ(MenuOf(app, L"Ended"),
              L"Open|-|Change Deadline|Remove Review from Oakmere|-|Email All Reviewers|"
              L"Start New Review with Same Reviewers|-|Create PDF from Oakmere Details|-|"
              L"Create New Folder|Send to Folder");
    // Without a server there is no deadline to change and no review to end.
    EXPECT_EQ(MenuOf(app, L"Mailed"),
              L"Open|-|Remove Review from Oakmere|-|Email All Reviewers|Add Reviewers|-|"
              L"Create PDF from Oakmere Details|-|Create New Folder|Send to Folder");
    EXPECT_EQ(MenuOf(app, L"Contract"),
              L"Open|-|Remove Review from Oakmere|-|Email Initiator|Email All Reviewers|-|"
              L"Create PDF from Oakmere Details|-|Create New Folder|Send to Folder");
    // With nothing below it the folder has neither Expand nor Collapse, unlike Work further down.
    EXPECT_EQ(MenuOf(app, L"Empty"), L"Remove Folder from Oakmere");
    EXPECT_EQ(MenuOf(app, L"Sent"), L"Collapse|-|Create New Folder");

    // Work is not offered, because it belongs to the sent side and Contract is a joined review.
    const PopupMenu folders = app.OpenMenu(L"Contract").OpenSubMenu(L"Send to Folder");
    EXPECT_THAT(folders.Labels(), ElementsAre(L"Top Level", L"-", L"Empty"));
    folders.Choose(L"Top Level");

    app.OpenMenu(L"Work").Choose(L"Collapse");
    EXPECT_EQ(MenuOf(app, L"Work"), L"Expand|-|Remove Folder from Oakmere");
    app.OpenMenu(L"Reviews").Choose(L"Collapse");
    EXPECT_EQ(MenuOf(app, L"Reviews"), L"Expand");
    app.OpenMenu(L"Reviews").Choose(L"Expand");
    // Work was collapsed by itself above, so expanding the root has to open the folders below it
    // as well.
    EXPECT_EVENTUALLY(app.NavigationTree().Node(L"Work").expanded, true);
    // Moving to the top level a review that is already there, and folding nodes, must not reach
    // the host.
    EXPECT_THAT(app.Host().Commands(), testing::IsEmpty());
}

TEST_F(TreeMenus, LeaveOutWhatTheHostRulesOut)
{
    const CString joined = L"Open|-|Remove Review from Oakmere|-|Email Initiator|Email All Reviewers|-|"
                           L"Create New Folder|Send to Folder";
    const RunningApp& hiding = StartWithEveryKind({.hideReviewActions = true});
    for (const wchar_t* sent : {L"Shared", L"Mailed"}) {
        EXPECT_EQ(
            MenuOf(hiding, sent),
            L"Open|-|Remove Review from Oakmere|-|Email All Reviewers|-|Create New Folder|Send to Folder");
    }
    EXPECT_EQ(MenuOf(hiding, L"Contract"), joined);

    // Without the editor even a sent review gets the menu of a joined one, Email Initiator
    // included.
    EXPECT_EQ(MenuOf(StartWithEveryKind({.editor = false}), L"Shared"), joined);
}

TEST_F(TreeMenus, SendEachCommandToTheHost)
{
    // Open hands over the path of the document, the other entries the name of the review.
    const struct
    {
        const wchar_t* node;
        const wchar_t* item;
        SeenCommand command;
    } cases[] = {
        {L"Shared", L"Open", {L"ViewComments", L"C:\\Documents\\Shared.pdf"}},
        {L"Mailed", L"Open", {L"ViewComments", L"C:\\Documents\\Mailed.pdf"}},
        {L"Contract", L"Open", {L"ViewComments", L"C:\\Documents\\Contract.pdf"}},
        {L"Shared", L"Email All Reviewers", {L"EmailAllReviewers", L"Shared"}},
        {L"Mailed", L"Email All Reviewers", {L"EmailAllReviewers", L"Mailed"}},
        {L"Contract", L"Email All Reviewers", {L"EmailAllReviewers", L"Contract"}},
        {L"Shared", L"Add Reviewers", {L"AddReviewers", L"Shared"}},
        {L"Mailed", L"Add Reviewers", {L"AddReviewers", L"Mailed"}},
        {L"Contract", L"Email Initiator", {L"EmailInitiator", L"Contract"}},
        {L"Ended", L"Change Deadline", {L"ChangeDeadline", L"Ended"}},
        {L"Shared", L"Start New Review with Same Reviewers", {L"StartNewReviewWithSameReviewers", L"Shared"}},
    };
    RunningApp& app = StartWithEveryKind();
    for (const auto& [node, item, command] : cases) {
        SCOPED_TRACE(Quoted(node) + " " + Quoted(item));
        // The reply is held before the choice; otherwise it could enable the panes again before
        // they are checked below.
        app.Host().HoldReply();
        app.OpenMenu(node).Choose(item);
        // Fatal, because after a missing or wrong command the later rows would be compared with
        // the wrong ones.
        ASSERT_EQ(app.Host().NextCommand(), command);
        EXPECT_FALSE(app.ArePanesEnabled());
        // A failure brings up no tip box that would have to be closed.
        app.Host().FailReply();
    }
}

TEST_F(TreeMenus, AskBeforeAReviewIsRemovedAndWarnWhenThatEndsIt)
{
    RunningApp& app = StartWithEveryKind();
    // Cancel must send nothing. A command for Ended would be the first that NextCommand returns in
    // the loop, where Shared is expected.
    app.OpenMenu(L"Ended").Choose(L"Remove Review from Oakmere");
    app.AnswerDialog(IDCANCEL);

    for (const CString review : {L"Shared", L"Mailed", L"Contract"}) {
        SCOPED_TRACE(Quoted(review));
        app.OpenMenu(review).Choose(L"Remove Review from Oakmere");
        EXPECT_EQ(TextOf(FindControl(app.Dialog(), IDC_REMOVE_QUESTION)),
                  L"Are you sure you want to remove the file \"" + review + L"\" from Oakmere?");
        // Only Shared is a sent review still running on a server, so only its removal ends
        // something for others.
        EXPECT_EQ(FindControl(app.Dialog(), IDC_REMOVE_WARNING) != nullptr, review == L"Shared");
        app.AnswerDialog(IDOK);
        EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveFile", review}));
    }

    const Tree& tree = app.NavigationTree();
    // Work outlives its last review, and Ended is still there because its removal was cancelled.
    EXPECT_EVENTUALLY(tree.Outline(),
                      ElementsAre(L"Reviews", L"  Sent", L"    Work", L"    Ended", L"  Joined"));
    EXPECT_FALSE(tree.Node(L"Work").hasButton);
    EXPECT_FALSE(tree.Node(L"Joined").hasButton);
    // The last one's page has gone with it.
    app.Control(IDC_JOINED_EMPTY_TEXT);
}

} // namespace

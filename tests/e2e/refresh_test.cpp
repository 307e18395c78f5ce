// The whole road from a click in the tree, over the review's server, to the table on its page.

#include "driver/window.h"
#include "e2e/server_test.h"
#include "sample_host/data/sample_profile.h"
#include "support/prompts.h"
#include "support/scripted_server.h"

using namespace driver;
using testing::AllOf;
using testing::Not;

namespace {

using Refresh = ServerTest;

// The markup, the quotes, the ampersand and the letters outside ASCII must all reach the page as
// plain text, which the tests check by comparing with these same strings.
const SampleFeed kBob{.email = L"bob@example.com",
                      .displayName = L"<script>alert('Bob')</script>",
                      .title = L"R&D, Zürich 東京",
                      .comments = 3};

// The question belongs to the program's process, and is waited for because it comes up only once
// the connection is being made.
HWND AwaitCertificateQuestion(const RunningApp& app)
{
    return Await("the certificate question", [&] { return FindCertificateQuestion(app.Process()); });
}

TEST_F(Refresh, ShowsTheReviewersOfEveryKindOfReview)
{
    // One sent and one joined review for each kind of server, since the side decides who is the
    // initiator in the table.
    std::vector shared{
        InCloud(SentReview(L"SentCloud"), {kBob}),
        InCloud(JoinedReview(L"JoinedCloud"), {kBob}),
        InNetworkFolder(SentReview(L"SentShare"), {kBob}),
        InNetworkFolder(JoinedReview(L"JoinedShare"), {kBob}),
        InWebFolder(SentReview(L"SentWeb"), {kBob}),
        InWebFolder(JoinedReview(L"JoinedWeb"), {kBob}),
    };
    // The loop changes the elements in place, so it has to run before they are copied into the
    // list that the program starts with. Carl is invited but has no feed, and Ann's two comments
    // come from the local feed, not from a server.
    for (SampleReview& review : shared) {
        review.cc = L"carl@example.com";
        SampleProfile(true).WriteLocalFeed(review,
                                           {.email = kUserEmail, .displayName = L"Ann", .comments = 2});
    }
    std::vector reviews = shared;
    reviews.insert(reviews.end(), {SentReview(L"SentMail"), JoinedReview(L"JoinedMail")});

    // An e-mail review's check is over before the first page has loaded.
    RunningApp& app = Start(reviews, {.selectKey = L"SentMail"});
    // An e-mail review has no comment counts, so its table lacks that column. The initiator comes
    // first, which swaps Ann and Bob between the two pages.
    EXPECT_EVENTUALLY(app.PageText(), AllOf(Shows(L"Reviews > Sent > SentMail\n"),
                                            Shows(L"Email\tReviewer Name\tTitle\tType\n"
                                                  L"ann@example.com\t\t\tInitiator\n"
                                                  L"bob@example.com\t\t\tRequired\n")));
    app.Select(L"JoinedMail");
    EXPECT_EVENTUALLY(app.PageText(), AllOf(Shows(L"Reviews > Joined > JoinedMail\n"),
                                            Shows(L"Email\tReviewer Name\tTitle\tType\n"
                                                  L"bob@example.com\t\t\tInitiator\n"
                                                  L"ann@example.com\t\t\tRequired\n")));

    // Has to be in place before the first cloud review is selected, as the question would
    // otherwise stay unanswered and the table would not come.
    const PromptAnswerer user = AnswerCertificateQuestions(IDYES, app.Process());
    for (const SampleReview& review : shared) {
        SCOPED_TRACE(Quoted(review.reviewID));
        const bool sent = review.isInitiator;
        const CString title =
            (sent ? L"Reviews > Sent > " : L"Reviews > Joined > ") + review.reviewID + L"\n";
        // The total of 5 is Ann's 2 and Bob's 3, with none from Carl. Ann and Bob have feeds and
        // make the 2 active reviewers; Carl is listed with 0 / 0 all the same.
        const CString table = CString(L"Comments:\t0 new / 5 total\n"
                                      L"Reviewers:\t3 new / 2 active\n"
                                      L"Email\tReviewer Name\tTitle\tComments: New/Total\tType\n"
                                      L"ann@example.com\tAnn\t\t0 / 2\t")
                              + (sent ? L"Initiator\n" : L"Required\n") + L"bob@example.com\t"
                              + kBob.displayName + L"\t" + kBob.title + L"\t0 / 3\t"
                              + (sent ? L"Required\n" : L"Initiator\n")
                              + L"carl@example.com\t\t\t0 / 0\tOptional\n";
        app.Select(review.reviewID);
        EXPECT_EVENTUALLY(app.PageText(), AllOf(Shows(title), Shows(table), Not(Shows(L"Could not"))));
    }
    // There are two cloud reviews but only one question, so a Yes holds for the later connection
    // too.
    EXPECT_EQ(user.Count(), 1);
}

TEST_F(Refresh, ShowsWhatIsWrongWithAServerUntilItIsPutRight)
{
    const SampleReview share = InNetworkFolder(SentReview(L"Share"), {kBob});
    // The server is a temporary that is gone at the end of this statement, so nothing listens at
    // its origin any more.
    const CString closedPort = ScriptedServer({NeverAnswer()}).Origin();
    RunningApp& app = Start({share, AtOrigin(SentReview(L"Down"), closedPort),
                             InWebFolder(JoinedReview(L"Emptied")), InCloud(SentReview(L"Cloud"), {kBob})});
    const auto expectError = [&](const CString& review, const CString& error) {
        // Those who were invited are listed all the same.
        EXPECT_EVENTUALLY(app.PageText(),
                          AllOf(Shows(review + L"\n"), Shows(error), Shows(L"bob@example.com\t\t\t0 / 0\t")));
    };
    // Bob's title comes from his feed alone, so seeing it proves that the feed was read and not
    // just the list of those invited.
    const auto expectFeed = [&](const CString& review) {
        EXPECT_EVENTUALLY(app.PageText(),
                          AllOf(Shows(review + L"\n"), Shows(kBob.title), Not(Shows(L"Could not"))));
    };

    // The answer is set before the selection, because selecting a review is what starts its check.
    // Another review is selected in between, so that going back to Share checks it again.
    m_share.SetAnswer(share.commentSource, ERROR_BAD_NETPATH);
    app.Select(L"Share");
    expectError(L"Share", kNoResponseText);
    app.Select(L"Emptied");
    expectError(L"Emptied", L"One or more files are missing on the server.");
    m_share.SetAnswer(share.commentSource, ERROR_LOGON_FAILURE);
    app.Select(L"Share");
    expectError(L"Share", L"Your ID or password is incorrect");
    app.Select(L"Down");
    expectError(L"Down", kNoResponseText);

    app.Select(L"Cloud");
    const HWND question = AwaitCertificateQuestion(app);
    // A refused certificate looks to the user like a server that does not respond. Unlike a Yes,
    // the No is not remembered: the next visit to Cloud asks again.
    PressPromptButton(question, IDNO);
    expectError(L"Cloud", kNoResponseText);

    m_share.SetAnswer(share.commentSource, NO_ERROR);
    app.Select(L"Share");
    expectFeed(L"Share");
    app.Select(L"Cloud");
    PressPromptButton(AwaitCertificateQuestion(app), IDYES);
    expectFeed(L"Cloud");
}

} // namespace

#include "driver/input.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "e2e/online.h"
#include "env/dates.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"
#include "share_provider/network_share.h"
#include "support/scripted_server.h"

#include <atomic>

using namespace driver;
using testing::_;
using testing::ElementsAre;

namespace {

using ReviewLists = AppTest;

TEST_F(ReviewLists, FillInTheirRowsAsTheChecksFinish)
{
    ASSERT_TRUE(IsOnline());
    std::atomic<bool> mayAnswer = false;
    const ScriptedServer slowServer([&](const std::string&) {
        std::ignore = WaitUntil([&] { return mayAnswer.load(); });
        return HttpReply(500);
    });
    const NetworkShare share(L"fileserver", L"reviews");

    const SampleReview budget = OnServer(SentReview(L"Budget"), share.AddFolder(L"Budget"));
    const SampleReview contract = OnServer(JoinedReview(L"Contract"), share.AddFolder(L"Contract"));
    SampleReview slow =
        FiledIn(L"Web", OnServer(SentReview(L"Slow"), slowServer.Origin() + L"/Slow", L"SharePoint"));
    slow.deadDate.Empty();
    const SampleProfile profile(true);
    profile.WriteLocalFeed(budget, {.email = kUserEmail, .comments = 2});
    WriteFeed(budget.commentSource, budget, {.email = budget.to, .comments = 3});
    WriteFeed(contract.commentSource, contract, {.email = contract.from, .comments = 7});
    profile.WriteLocalFeed(slow, {.email = kUserEmail, .comments = 4});

    RunningApp& app = Start({budget, SentReview(L"Letter"), slow, contract}, {.selectKey = L"Sent"});
    const List sent(app.Control(IDC_SENT_LIST));
    EXPECT_EVENTUALLY(sent.Rows(),
                      ElementsAre(ElementsAre(L"Slow", L"None", L"0 / 0", L"0 / 0"),
                                  ElementsAre(L"Budget", FormatStamp(budget.deadDate), L"0 / 5", L"2 / 2"),
                                  ElementsAre(L"Letter", L"", L"", L"")));
    EXPECT_EQ(sent.SelectedRow(), 0);
    mayAnswer = true;
    EXPECT_EVENTUALLY(sent.Rows(), ElementsAre(ElementsAre(L"Slow", L"None", L"0 / 4", L"2 / 1"), _, _));

    app.Select(L"Joined");
    const List joined(app.Control(IDC_JOINED_LIST));
    EXPECT_EVENTUALLY(joined.Rows(), ElementsAre(ElementsAre(L"Contract", _, L"0 / 7", L"2 / 1")));
    EXPECT_FALSE(IsWindowVisible(sent.Handle()));

    // A review in a folder is checked again each time that its group is shown.
    profile.WriteLocalFeed(slow, {.email = kUserEmail, .comments = 6});
    app.Select(L"Sent");
    EXPECT_EVENTUALLY(sent.Rows(), ElementsAre(ElementsAre(L"Slow", _, L"0 / 6", _), _, _));
}

TEST_F(ReviewLists, SayWhatIsShownAndWhyItIsEmpty)
{
    const SampleProfile profile(true);
    profile.SetValue(StoredFoldersKey(true), L"T0", L"Drafts");
    profile.SetValue(StoredFoldersKey(false), L"T0", L"100%s & more");
    RunningApp& app = Start({});

    const struct
    {
        const wchar_t* node;
        int captionId;
        const wchar_t* caption;
        int textId;
        const wchar_t* text;
    } cases[] = {
        {L"Sent", IDC_SENT_CAPTION, L"Reviews > Sent", IDC_SENT_EMPTY_TEXT,
         L"You currently don't have any initiated reviews."},
        {L"Drafts", IDC_SENT_CAPTION, L"Reviews > Sent > Drafts", IDC_SENT_EMPTY_TEXT,
         L"You have no reviews in this folder."},
        {L"100%s & more", IDC_JOINED_CAPTION, L"Reviews > Joined > 100%s & more", IDC_JOINED_EMPTY_TEXT,
         L"You have no reviews in this folder."},
        {L"Joined", IDC_JOINED_CAPTION, L"Reviews > Joined", IDC_JOINED_EMPTY_TEXT,
         L"You currently don't have any joined reviews."},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(Quoted(page.node));
        app.Select(page.node);
        EXPECT_EVENTUALLY(TextOf(app.Control(page.captionId)), page.caption);
        EXPECT_EQ(TextOf(app.Control(page.textId)), page.text);
        EXPECT_FALSE(FindChild(app.Handle(), WC_LISTVIEWW));
    }
}

TEST_F(ReviewLists, IgnoreEscapeWhichInTheTreeClosesTheWindow)
{
    RunningApp& app = Start(
        {SentReview(L"Budget"), SentReview(L"Letter"), JoinedReview(L"Contract"), JoinedReview(L"Minutes")});
    const struct
    {
        const wchar_t* group;
        int listId;
        int captionId;
    } pages[] = {{L"Sent", IDC_SENT_LIST, IDC_SENT_CAPTION},
                 {L"Joined", IDC_JOINED_LIST, IDC_JOINED_CAPTION}};
    for (const auto& page : pages) {
        SCOPED_TRACE(Quoted(page.group));
        app.Select(page.group);
        const List list(app.Control(page.listId));
        Click(list.Handle());
        ASSERT_TRUE(WaitUntil([&] { return FocusIn(list.Handle()) == list.Handle(); }));
        PressKey(VK_ESCAPE);
        // Keys are handled in order, so the list has seen Escape once it has moved to its last row.
        PressKey(VK_END);
        EXPECT_EVENTUALLY(list.SelectedRow(), 1);
        EXPECT_TRUE(IsWindowVisible(list.Handle()));
        EXPECT_EQ(TextOf(app.Control(page.captionId)), CString(L"Reviews > ") + page.group);
    }

    // In the tree the key is the main window's, which it closes as Cancel would.
    app.Select(L"Joined");
    PressKey(VK_ESCAPE);
    EXPECT_THAT(app.Host().WaitForProgramExit(), testing::Optional(0u));
}

} // namespace

#include "driver/window.h"
#include "e2e/server_test.h"
#include "framework/file.h"
#include "framework/gdi.h"
#include "res/resource.h"
#include "support/files.h"
#include "support/scripted_server.h"
#include "ui/main_window_timers.h"
#include "ui/tree_images.h"

#include <cstring>
#include <ctime>
#include <set>

using namespace driver;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

using ReviewPage = ServerTest;

constexpr wchar_t kCreatePdf[] = L"Create PDF from Oakmere Details";

const auto kActive = AllOf(Shows(L"Status:\tActive\n"), Shows(L"\tEnd Review\t"), Shows(L"\tRequired\n"));
const auto kEnded =
    AllOf(Shows(L"Status:\tReview has Ended\n"), Not(Shows(L"End Review")), Shows(L"\tRequired\n"));

// The sample page cannot finish loading while this is open.
CFile HoldUpThePage()
{
    CFile page;
    Await("the page's file", [&] {
        return page.Open(BuildPath(L"tools\\Oakmere\\index.html"), GENERIC_READ, 0, OPEN_EXISTING);
    });
    return page;
}

// The colours along a short line through the loading picture, which lies a little above the centre.
std::vector<COLORREF> ColoursOfPicture(HWND control)
{
    constexpr int kReach = 60;
    const POINT centre = CentreOf(ScreenRectOf(control));
    const CClientDC screen(nullptr);
    std::vector<COLORREF> colours;
    for (int y = centre.y - kReach; y < centre.y; y += 2)
        colours.push_back(GetPixel(screen, centre.x, y));
    return colours;
}

// A stamp with seconds, which the program reads although the sample host writes none.
CString StampAhead(std::chrono::seconds ahead)
{
    const std::time_t time = std::time(nullptr) + ahead.count();
    wchar_t stamp[std::size(L"YYYYMMDDhhmmss")] = {};
    std::wcsftime(stamp, std::size(stamp), L"%Y%m%d%H%M%S", std::localtime(&time));
    return stamp;
}

// Reads the page that a command hands over and, like a host, removes its two files.
std::string TakeSavedPage(const SeenCommand& command)
{
    EXPECT_EQ(command.word, L"CreatePDFFromOakmere");
    const std::string units = ReadTestFile(command.argument);
    std::wstring path(units.size() / sizeof(wchar_t), L'\0');
    std::memcpy(path.data(), units.data(), path.size() * sizeof(wchar_t));
    const std::string page = ReadTestFile(path);
    DeleteFileW(command.argument);
    DeleteFileW(path.c_str());
    return page;
}

TEST_F(ReviewPage, ShowsTheAnimationUntilThePageHasLoaded)
{
    CFile page = HoldUpThePage();
    RunningApp& app = Start({SentReview(L"Budget"), JoinedReview(L"Contract")}, {.selectKey = L"Budget"});
    const HWND animation = app.Control(IDC_LOADING_PICTURE);

    // More than the empty control and a first frame.
    std::set<std::vector<COLORREF>> seen;
    EXPECT_TRUE(WaitUntil([&] {
        seen.insert(ColoursOfPicture(animation));
        return seen.size() > 3;
    })) << "The picture does not move";
    EXPECT_EQ(app.PageText(), L"");

    app.Select(L"Contract");
    page.Close();
    EXPECT_EVENTUALLY(app.PageText(),
                      AllOf(Shows(L"Contract\n"), Shows(L"bob@example.com\t\t\tInitiator\n")));
    EXPECT_FALSE(IsWindowVisible(animation));
}

TEST_F(ReviewPage, SendsItsButtonsToTheHostAndFollowsTheAnswers)
{
    const SampleReview budget = InNetworkFolder(SentReview(L"Budget"));
    RunningApp& app = Start({budget, JoinedReview(L"Contract")}, {.selectKey = L"Contract"});
    SampleHost& host = app.Host();
    const auto press = [&](const CString& button) {
        app.PressPageButton(button);
        return host.NextCommand();
    };

    EXPECT_EVENTUALLY(app.PageText(), Shows(L"\tRequired\n"));
    EXPECT_EQ(press(L"Email Initiator"), (SeenCommand{L"EmailInitiator", L"Contract"}));

    app.Select(L"Budget");
    EXPECT_EVENTUALLY(app.PageText(), AllOf(kActive, Shows(L"Deadline:\tNone\n")));
    EXPECT_EQ(press(L"View Comments"), (SeenCommand{L"ViewComments", budget.pathName}));
    EXPECT_EQ(press(L"Email All Reviewers"), (SeenCommand{L"EmailAllReviewers", L"Budget"}));

    EXPECT_EQ(press(L"Add Reviewers"), (SeenCommand{L"AddReviewers", L"Budget"}));
    app.AnswerDialog(IDOK);
    EXPECT_EVENTUALLY(app.PageText(), Shows(L"added1@example.com\t\t\t0 / 0\tRequired\n"));

    app.PressPageButton(L"End Review");
    app.AnswerDialog(IDCANCEL);
    app.PressPageButton(L"End Review");
    app.Dialog();
    EXPECT_THAT(host.Commands(), SizeIs(4)) << "The review was ended without the user's consent";
    app.AnswerDialog(IDOK);
    EXPECT_EQ(host.NextCommand(), (SeenCommand{L"EndReview", L"Budget"}));
    EXPECT_EVENTUALLY(app.PageText(), kEnded);

    EXPECT_EQ(press(L"Change Deadline"), (SeenCommand{L"ChangeDeadline", L"Budget"}));
    app.AnswerDialog(IDOK);
    EXPECT_EVENTUALLY(app.PageText(), AllOf(kActive, Not(Shows(L"Deadline:\tNone\n"))));

    EXPECT_EQ(press(L"Start New Review with Same Reviewers"),
              (SeenCommand{L"StartNewReviewWithSameReviewers", L"Budget"}));
    EXPECT_EVENTUALLY(app.NavigationTree().Outline(), SizeIs(6));
}

TEST_F(ReviewPage, ChangesWhenTheDeadlinePasses)
{
    SampleReview review = InNetworkFolder(SentReview(L"Budget"));
    RunningApp& app = Start({review, JoinedReview(L"Contract")});

    // On a busy machine the deadline may be over before the page is there. Then a later one is tried.
    bool seenActive = false;
    for (auto ahead = 2s; !seenActive && ahead < kTestDeadline; ahead *= 2) {
        app.Select(L"Contract");
        EXPECT_EVENTUALLY(app.PageText(), Shows(L"Contract\n"));
        review.deadDate = StampAhead(ahead);
        WriteProfile({review, JoinedReview(L"Contract")});
        app.Select(L"Budget");
        seenActive = testing::Value(ValueOnceItMatches([&] { return app.PageText(); }, Shows(L"Budget\n")),
                                    Shows(L"Status:\tActive\n"));
    }
    ASSERT_TRUE(seenActive);

    EXPECT_EVENTUALLY(app.PageText(), kEnded);
    EXPECT_EQ(app.NavigationTree().Node(L"Budget").image, ImageReviewEnded);
}

TEST_F(ReviewPage, ChangesWhenTheReviewEndsDuringItsCheck)
{
    std::optional<ScriptedServer> server(std::in_place, std::vector{NeverAnswer()});
    SampleReview review = AtOrigin(SentReview(L"Budget"), server->Origin());
    RunningApp& app = Start({review}, {.selectKey = L"Budget"});
    EXPECT_EVENTUALLY(app.PageText(), Shows(L"Status:\tActive\n"));
    EXPECT_EVENTUALLY(server->Requests(), Not(IsEmpty()));

    review.deadDate = SampleStamp(-1min);
    WriteProfile({review});
    server.reset();
    EXPECT_EVENTUALLY(app.PageText(), Shows(kNoResponseText));
    app.FireTimer(TIMER_CHECK_SELECTED);
    EXPECT_EVENTUALLY(app.PageText(), AllOf(kEnded, Shows(kNoResponseText)));
}

TEST_F(ReviewPage, HandsTheHostThePageOfTheChosenReviewForAPdf)
{
    const SampleFeed bob{.email = L"bob@example.com", .displayName = L"<b>Böb"};
    RunningApp& app = Start({InNetworkFolder(SentReview(L"Budget"), {bob}), JoinedReview(L"Contract")});

    // The click that opens the menu is also the one that brings up the page.
    const PopupMenu menu = app.OpenMenu(L"Budget");
    EXPECT_EVENTUALLY(app.PageText(), Shows(bob.displayName));
    menu.Choose(kCreatePdf);
    EXPECT_THAT(TakeSavedPage(app.Host().NextCommand()),
                AllOf(testing::StartsWith("\xEF\xBB\xBF<!DOCTYPE html>"), HasSubstr("Sent &gt; Budget"),
                      HasSubstr("&lt;b&gt;Böb")));

    // While the next page is loading, the browser still holds the one before.
    CFile page = HoldUpThePage();
    app.OpenMenu(L"Contract").Choose(kCreatePdf);
    app.OpenMenu(L"Contract").Choose(L"Open");
    EXPECT_EQ(app.Host().NextCommand().word, L"ViewComments");

    page.Close();
    EXPECT_EVENTUALLY(app.PageText(), Shows(L"Contract\n"));
    app.OpenMenu(L"Contract").Choose(kCreatePdf);
    EXPECT_THAT(TakeSavedPage(app.Host().NextCommand()), HasSubstr("Joined &gt; Contract"));
}

TEST_F(ReviewPage, ComesToNoHarmThroughABrokenOrMissingPage)
{
    WriteProfile({SentReview(L"Budget"), JoinedReview(L"Contract")});
    SampleHost host({.startProgram = false});
    const ScratchFolder installation;
    const ChildProcess program(BuildPath(L"Oakmere.exe"), {L"runoakmere", installation.Path() + L"host.exe",
                                                           L"", std::to_wstring(host.HostId()), L"1"});
    const OakmereWindow app(program.Id());

    const struct
    {
        const wchar_t* review;
        std::string page;
        const wchar_t* text;
    } cases[] = {
        {L"Budget", "", L"The page cannot be displayed"},
        {L"Contract", "<p>No functions</p><script>nothing.at.all();</script>", L"No functions"},
        {L"Budget",
         "<p id='p'></p><script>function getHtmlView() { throw 1; }"
         "function parseList() { document.getElementById('p').innerText = 'Failing'; throw 2; }</script>",
         L"Failing"},
    };
    for (const auto& [review, page, text] : cases) {
        SCOPED_TRACE(page);
        if (!page.empty())
            WriteTestFile(installation.Path() + L"Oakmere\\index.html", page);
        app.Select(review);
        EXPECT_EVENTUALLY(app.PageText(), Shows(text));

        // No blank PDF is asked for, and the next command goes through.
        app.OpenMenu(review).Choose(kCreatePdf);
        app.OpenMenu(review).Choose(L"Email All Reviewers");
        EXPECT_EQ(host.NextCommand(), (SeenCommand{L"EmailAllReviewers", review}));
    }

    app.Close();
    EXPECT_EQ(program.AwaitExitCode(), 0u);
    // The program never overwrites its copies of the page's files.
    RemoveTestFolder(TempFolder() + L"QuenorOakmere");
}

} // namespace

#include "driver/build_folder.h"
#include "driver/child_process.h"
#include "driver/input.h"
#include "driver/window.h"
#include "e2e/app_test.h"

using namespace driver;
using namespace std::chrono_literals;
using testing::Optional;

namespace {

// The id of the static control that holds the text of a message box.
constexpr int kMessageBoxText = 0xFFFF;

class StartUp : public AppTest
{
protected:
    static ChildProcess StartDirectly(const CStringArray& arguments)
    {
        return {BuildPath(L"Oakmere.exe"), arguments};
    }

    // The command line of an editing host that this test process stands in for.
    static CStringArray HostArguments(const CString& keyword = L"runoakmere")
    {
        return {keyword, BuildPath(L"tools\\sample_host.exe"), L"", std::to_wstring(GetCurrentProcessId()),
                L"1"};
    }
};

TEST_F(StartUp, ShowsTheUsageBoxForAWrongNumberOfArguments)
{
    for (const std::size_t count : {0, 4, 7}) {
        SCOPED_TRACE(count);
        CStringArray arguments = HostArguments();
        arguments.resize(count, L"0");
        const ChildProcess program = StartDirectly(arguments);

        const HWND box = Await("the usage box", [&] { return FindTopWindow(program.Id(), kDialogClass); });
        EXPECT_EQ(TextOf(box), L"Oakmere");
        EXPECT_EQ(TextOf(FindControl(box, kMessageBoxText)),
                  L"This program is used for managing document reviews and viewing the status of review. "
                  L"It needs to work with the Main Application. ");
        const HWND button = FindChild(box, WC_BUTTONW);
        EXPECT_EVENTUALLY(TextOf(button), L"&OK");

        Click(button);
        EXPECT_EQ(program.AwaitExitCode(), 0u);
    }
}

TEST_F(StartUp, EndsSilentlyOnAWrongKeyword)
{
    for (const wchar_t* keyword : {L"RunOakmere", L"runoakmere2", L""}) {
        SCOPED_TRACE(Quoted(keyword));
        const ChildProcess program = StartDirectly(HostArguments(keyword));
        ASSERT_TRUE(WaitUntil([&] { return program.HasEnded() || FindTopWindow(program.Id()); }));
        ASSERT_TRUE(program.HasEnded()) << "It shows a window";
        EXPECT_EQ(program.AwaitExitCode(), 0u);
    }
}

TEST_F(StartUp, SecondStartGoesToTheWindowOfItsOwnEdition)
{
    const std::vector reviews{JoinedReview(L"Budget"), JoinedReview(L"Contract"), JoinedReview(L"Minutes")};
    RunningApp& editor = Start(reviews, {.selectKey = L"Minutes"});
    RunningApp& viewer = Start(reviews, {.editor = false});
    ASSERT_EQ(editor.NavigationTree().SelectedLabel(), L"Minutes");

    // Both times the other edition's window is on top, where a search by class finds it first.
    EXPECT_THAT(editor.Host().WaitForProgramExit(editor.Host().StartProgram(L"Budget")), Optional(0u));
    EXPECT_EVENTUALLY(editor.NavigationTree().SelectedLabel(), L"Budget");
    EXPECT_EVENTUALLY(GetForegroundWindow(), editor.Handle());
    EXPECT_EQ(viewer.NavigationTree().SelectedLabel(), L"Reviews");

    EXPECT_THAT(viewer.Host().WaitForProgramExit(viewer.Host().StartProgram(L"Contract")), Optional(0u));
    EXPECT_EVENTUALLY(viewer.NavigationTree().SelectedLabel(), L"Contract");
    EXPECT_EVENTUALLY(GetForegroundWindow(), viewer.Handle());
    EXPECT_EQ(editor.NavigationTree().SelectedLabel(), L"Budget");
}

TEST_F(StartUp, EndsWhenTheLastOfItsHostsHasEnded)
{
    RunningApp& app = Start({});
    SampleHost secondHost({.stay = true});
    ASSERT_THAT(secondHost.WaitForProgramExit(), Optional(0u));

    app.Host().Quit();
    ASSERT_TRUE(app.Host().WaitForHostExit());
    constexpr auto kSeveralLooksAtTheHosts = 1600ms;
    ASSERT_FALSE(WaitUntil([&] { return !IsWindow(app.Handle()); }, kSeveralLooksAtTheHosts));

    secondHost.Quit();
    EXPECT_THAT(app.Host().WaitForProgramExit(), Optional(0u));
}

TEST_F(StartUp, RunsWithoutHostCommandsWhenTheDictionaryCannotBeOpened)
{
    // No mutex can be made under the name of an event.
    const UniqueHandle obstacle{CreateEventW(nullptr, TRUE, FALSE, L"BroadcastShareReview_mutex")};
    ASSERT_TRUE(obstacle);
    WriteProfile({SentReview(L"Budget")});
    const ChildProcess program = StartDirectly(HostArguments());
    const OakmereWindow app(program.Id());

    // Had the command gone out, the panes would stay disabled, since there is no host to answer it.
    app.OpenMenu(L"Budget").Choose(L"Open");
    app.Select(L"Joined");
    EXPECT_TRUE(app.ArePanesEnabled());

    app.Close();
    EXPECT_EQ(program.AwaitExitCode(), 0u);
}

} // namespace

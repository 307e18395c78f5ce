#include "driver/input.h"
#include "driver/screen.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "res/resource.h"
#include "support/files.h"

using namespace driver;
using testing::ElementsAre;

namespace {

// The other end-to-end tests see the program only through the driver. If these fail, look here first.
using Driver = AppTest;

TEST_F(Driver, WorksTheTreeAMenuADialogAndAList)
{
    RunningApp& app = Start({SentReview(L"Budget"), JoinedReview(L"Contract")});
    const Tree& tree = app.NavigationTree();

    app.OpenMenu(L"Sent").Choose(L"Create New Folder");
    const HWND name = FindControl(app.Dialog(), IDC_FOLDER_NAME);
    EXPECT_EVENTUALLY(FocusIn(name), name);
    TypeText(L"R&D Zürich");
    PressKey(VK_RETURN);
    EXPECT_EVENTUALLY(tree.Outline(), ElementsAre(L"Reviews", L"  Sent", L"    R&D Zürich", L"    Budget",
                                                  L"  Joined", L"    Contract"));

    const PopupMenu folders = app.OpenMenu(L"Budget").OpenSubMenu(L"Send to Folder");
    EXPECT_THAT(folders.Labels(), ElementsAre(L"Top Level", L"-", L"R&D Zürich"));
    folders.Choose(L"R&D Zürich");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"CreateFolder", L"Budget", L"R&D Zürich"}));

    app.Select(L"Joined");
    const List list(app.Control(IDC_JOINED_LIST));
    EXPECT_THAT(list.ColumnTitles(),
                ElementsAre(L"File Name", L"Deadline", L"Comments: New/Total", L"Reviewers: New/Active"));
    EXPECT_EVENTUALLY(list.Rows(), ElementsAre(ElementsAre(L"Contract", L"", L"", L"")));
    EXPECT_EQ(app.ReviewList().SelectedRow(), 0);

    const TreeNode joined = tree.Node(L"Joined");
    EXPECT_TRUE(joined.selected && joined.expanded && joined.hasButton);
    EXPECT_NE(joined.image, tree.Node(L"Sent").image);

    app.OpenMenu(L"Joined").Dismiss();
    app.OpenMenu(L"Contract").Choose(L"Remove Review from Oakmere");
    app.AnswerDialog(IDOK);
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"RemoveFile", L"Contract"}));
}

TEST_F(Driver, StartsTheProgramAtAnotherDpiAndTakesItsPicture)
{
    const ScopedDpi dpi(144);
    RunningApp& app = Start({SentReview(L"Budget")});
    EXPECT_EQ(Ask(app.NavigationTree().Handle(), TVM_GETITEMHEIGHT), 30);

    app.Select(L"Budget");
    // The reviewers come last, and the page's buttons may move when they do.
    EXPECT_EVENTUALLY(
        std::wstring(app.PageText()),
        testing::AllOf(testing::HasSubstr(L"Reviews > Sent > Budget"), testing::HasSubstr(L"\tRequired\n")));
    app.PressPageButton(L"Email All Reviewers");
    EXPECT_EQ(app.Host().NextCommand(), (SeenCommand{L"EmailAllReviewers", L"Budget"}));

    const HWND tree = app.NavigationTree().Handle();
    const POINT splitter{ScreenRectOf(tree).right + 2, CentreOf(ScreenRectOf(tree)).y};
    Drag(splitter, {splitter.x - 40, splitter.y});
    EXPECT_EVENTUALLY(ScreenRectOf(tree).right, testing::Lt(splitter.x - 30));

    const ScratchFolder folder;
    SaveScreenshot(app.Handle(), folder.Path() + L"window.png");
    EXPECT_THAT(ReadTestFile(folder.Path() + L"window.png"), testing::StartsWith("\x89PNG"));
}

} // namespace

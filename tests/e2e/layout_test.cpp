#include "driver/input.h"
#include "driver/screen.h"
#include "driver/window.h"
#include "e2e/app_test.h"
#include "framework/window.h"
#include "lang/language_id.h"
#include "res/resource.h"
#include "sample_host/data/sample_profile.h"
#include "support/files.h"

#include <algorithm>

using namespace driver;

namespace {

class Layout : public AppTest
{
protected:
    static void Resize(const RunningApp& app, int width, int height)
    {
        SetWindowPos(app.Handle(), nullptr, 0, 0, width, height, SWP_NOZORDER);
    }

    static int TreeWidth(const RunningApp& app) { return Width(ScreenRectOf(app.NavigationTree().Handle())); }

    // To the right for a positive distance.
    static void DragSplitter(const RunningApp& app, int distance, bool mirrored = false)
    {
        const RECT tree = ScreenRectOf(app.NavigationTree().Handle());
        const POINT bar{mirrored ? tree.left - 2 : tree.right + 2, CentreOf(tree).y};
        Drag(bar, {bar.x + distance, bar.y});
    }

    static void ExpectNoStalePixels(const RunningApp& app)
    {
        const std::vector<COLORREF> before = SettledPixelsOf(app.Handle());
        RedrawWindow(app.Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        const std::vector<COLORREF> after = SettledPixelsOf(app.Handle());
        const int first = std::ranges::mismatch(before, after).in1 - before.begin();
        const int width = Width(ScreenRectOf(app.Handle()));
        EXPECT_TRUE(before == after) << "Painting anew has changed the pixel at " << first % width << ", "
                                     << first / width;
    }

    static CString ToolTipText(const RunningApp& app)
    {
        const HWND tip = FindTopWindow(app.Process(), TOOLTIPS_CLASSW);
        return tip ? TextOf(tip) : CString();
    }

    static std::vector<SampleReview> MoreReviewsThanFit()
    {
        std::vector<SampleReview> reviews;
        for (int number = 0; number < 45; ++number)
            reviews.push_back(SentReview(L"Review " + std::to_wstring(number)));
        return reviews;
    }
};

TEST_F(Layout, TheSplitterIsDraggedWithinTheMinimumWidths)
{
    RunningApp& app = Start({SentReview(L"Budget")}, {.selectKey = L"Sent"});
    const HWND page = GetParent(app.ReviewList().Handle());
    Resize(app, 1200, 600);

    const int width = TreeWidth(app);
    DragSplitter(app, 100);
    EXPECT_EVENTUALLY(TreeWidth(app), width + 100);
    EXPECT_EVENTUALLY(CaptureIn(app.Handle()), testing::IsNull());

    Ask(app.Handle(), WM_SYSCOMMAND, SC_MINIMIZE);
    Ask(app.Handle(), WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_EQ(TreeWidth(app), width + 100);

    DragSplitter(app, 700);
    EXPECT_EVENTUALLY(Width(ScreenRectOf(page)), 600);
    DragSplitter(app, -500);
    EXPECT_EVENTUALLY(TreeWidth(app), 180);

    Resize(app, 300, 200);
    EXPECT_EQ(Width(ScreenRectOf(app.Handle())), 790);
    EXPECT_EQ(Height(ScreenRectOf(app.Handle())), 550);
}

TEST_F(Layout, ResizingLeavesNoStalePixels)
{
    RunningApp& app = Start({SentReview(L"Budget")});
    // The mouse keeps out of the tree, whose tips and underlines come and go in their own time.
    Click(app.Control(IDC_EXPAND_ALL));
    const std::pair<WORD, const wchar_t*> pages[] = {
        {VK_DOWN, L"Sent"}, {VK_END, L"Joined"}, {VK_HOME, L"Reviews"}};
    for (const auto& [key, node] : pages) {
        SCOPED_TRACE(Quoted(node));
        PressKey(key);
        EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), node);
        Resize(app, 800, 560);
        SettledPixelsOf(app.Handle());
        Resize(app, 1100, 700);
        SettledPixelsOf(app.Handle());
        const int width = TreeWidth(app);
        DragSplitter(app, 120);
        EXPECT_EVENTUALLY(TreeWidth(app), width + 120);
        ExpectNoStalePixels(app);
    }
}

TEST_F(Layout, ALongListKeepsItsColumnsInView)
{
    RunningApp& app = Start(MoreReviewsThanFit(), {.selectKey = L"Sent"});
    const HWND list = app.ReviewList().Handle();
    const auto scrollBars = [&] {
        Ask(list, WM_NULL);
        return GetWindowLongW(list, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL);
    };
    EXPECT_EQ(scrollBars(), WS_VSCROLL);
    Resize(app, 800, 600);
    EXPECT_EQ(scrollBars(), WS_VSCROLL);
}

TEST_F(Layout, ThePagesAreWidenedOnlyOnceAt120Dpi)
{
    const ScopedDpi dpi(120);
    RunningApp& app = Start({SentReview(L"Budget")}, {.selectKey = L"Sent"});
    const HWND list = app.ReviewList().Handle();
    const RECT page = ScreenRectOf(GetParent(list));
    // The picture stands 18 of the template's units from the edge, the caption 6.
    const auto margin = [&](int id) { return ScreenRectOf(app.Control(id)).left - page.left; };
    EXPECT_NEAR(margin(IDC_SENT_PICTURE), 3 * margin(IDC_SENT_CAPTION), 4);
    EXPECT_LT(ScreenRectOf(list).right, page.right);
    EXPECT_LT(ScreenRectOf(list).bottom, page.bottom);
}

TEST_F(Layout, TabMovesBetweenThePanes)
{
    RunningApp& app = Start({SentReview(L"Budget")}, {.selectKey = L"Sent"});
    const HWND tree = app.NavigationTree().Handle();
    const HWND list = app.ReviewList().Handle();
    EXPECT_EVENTUALLY(FocusIn(tree), tree);
    for (const HWND next : {list, tree, list}) {
        PressKey(VK_TAB);
        EXPECT_EVENTUALLY(FocusIn(tree), next);
    }

    // The keys are the tree's again after a click in it, and after a dialog and the wait for the host.
    app.OpenMenu(L"Budget").Choose(L"Add Reviewers");
    app.AnswerDialog(IDOK);
    EXPECT_EVENTUALLY(FocusIn(tree), tree);

    // With both panes disabled there is nowhere to go, and the search for a place has to end.
    app.Host().HoldReply();
    app.OpenMenu(L"Budget").Choose(L"Open");
    EXPECT_EVENTUALLY(app.Host().Commands().size(), 2u);
    PressKey(VK_TAB);
    app.Host().ReleaseReply();
    EXPECT_EVENTUALLY(app.ArePanesEnabled(), true);
    app.Select(L"Joined");
    app.Control(IDC_JOINED_EMPTY_TEXT);
    PressKey(VK_TAB);
    PressKey(VK_UP);
    EXPECT_EVENTUALLY(app.NavigationTree().SelectedLabel(), L"Budget");
}

TEST_F(Layout, ToolTipsFollowTheMouse)
{
    RunningApp& app = Start({SentReview(L"R&D"), OnServer(JoinedReview(L"Contract"))});
    const std::pair<const wchar_t*, const wchar_t*> tips[] = {{L"R&D", L"Email-based Review of R&D"},
                                                              {L"Contract", L"Shared Review of Contract"},
                                                              {L"Sent", L"Sent"}};
    for (const auto& [node, text] : tips) {
        MoveMouse(app.NavigationTree().Reveal(node));
        EXPECT_EVENTUALLY(ToolTipText(app), text);
    }
}

TEST_F(Layout, IsMirroredForArabic)
{
    // The language goes by a file beside the program, whatever is in it.
    const ScratchFolder folder;
    const CString program = folder.Path() + L"Oakmere.exe";
    ASSERT_TRUE(CopyFileW(BuildPath(L"Oakmere.exe"), program, TRUE));
    WriteTestFile(folder.Path() + L"lang\\ar-AE\\lang_ar-AE.xml", "");
    const SampleProfile profile(true);
    profile.SetValue(L"Preferences\\Languages", L"nChooseLan", L"1");
    profile.SetValue(L"Preferences\\Languages", L"langid", std::to_wstring(LangIdArabic));
    WriteProfile({SentReview(L"Budget")});
    RunningApp app(std::make_unique<SampleHost>(SampleHostOptions{.selectKey = L"Sent", .program = program}));
    Click(app.Control(IDC_EXPAND_ALL));
    Resize(app, 1200, 600);

    const RECT list = ScreenRectOf(app.ReviewList().Handle());
    const RECT page = ScreenRectOf(GetParent(app.ReviewList().Handle()));
    EXPECT_LT(page.right, ScreenRectOf(app.NavigationTree().Handle()).left);
    EXPECT_GT(list.left, page.left);
    EXPECT_LT(list.right, page.right);

    const int width = TreeWidth(app);
    DragSplitter(app, -100, true);
    EXPECT_EVENTUALLY(TreeWidth(app), width + 100);
    ExpectNoStalePixels(app);

    app.OpenMenu(L"Budget").Choose(L"Open");
    EXPECT_EQ(app.Host().NextCommand().word, L"ViewComments");
}

} // namespace

/*
 * Drives CReviewContentDlg with small pages that take the part of the real one. A page asks the
 * dialog for its description through window.external and adds each reviewer list it is given to
 * its visible text, so the tests read that text to learn what was delivered and when. Show only
 * starts a load, which is why most tests wait for the text before they go on. PageActions also
 * watches the commands that the page's buttons send to the host, and SavedPage checks the file
 * made from the page's own HTML.
 */
#include "detailpage/review_content_dlg.h"

#include "allocations.h"
#include "browser_fixture.h"
#include "driver/window.h"
#include "env/app_state.h"
#include "hostlink/host_commands.h"
#include "res/resource.h"
#include "support/wait.h"
#include "tracking/node_type.h"

#include <gmock/gmock.h>
#include <shlwapi.h>

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shows the review's file name and then every reviewer that this document is ever given, so that a
// wrong list cannot be hidden by a later one.
constexpr char kPage[] = R"html(<p id="out"></p><script>
    function call(module, action) { return window.external.DispatchFun(module, action, ""); }
    var text = eval("(" + call("ReviewOakmere", "GetContent") + ")").Title.split(" > ")[2];
    document.getElementById("out").innerText = text;
    function showRows(json) {
        text += " " + eval("(" + json + ")").UserContent[0].ReName;
        document.getElementById("out").innerText = text;
    }
</script>)html";
// Kept apart from kPage, so that a test can load a page that gets this function late or not at
// all.
constexpr char kParseList[] = "<script>function parseList(json) { showRows(json); }</script>";

class DetailPage : public BrowserFixture
{
protected:
    DetailPage()
    {
        // Places the host in the folder under which WritePage puts the page. Both steps come
        // before the dialog is created.
        m_app.m_strHostExePath = m_folder.Path() + L"host.exe";
        WritePage(std::string(kPage) + kParseList);
        EXPECT_TRUE(m_dlg.Create(m_window));
        m_dlg.Show(true);
    }

    void Show(const CString& name)
    {
        // The key and the location follow from the name: one gives key-one and C:\one, which is
        // what the command tests expect to see sent.
        m_dlg.m_nKind = NodeSentNetworkFolder;
        m_dlg.m_strReviewKey = L"key-" + name;
        m_dlg.m_strFileName = name;
        m_dlg.m_strFileLocation = L"C:\\" + name;
        m_dlg.ShowPage();
    }

    void ShowAndWait(const CString& name)
    {
        Show(name);
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(WaitForPageText(name));
    }

    void GiveReviewer(const CString& name)
    {
        // Replaces the whole list, so the dialog holds one reviewer at a time.
        m_dlg.m_reviewers = {{.name = name}};
        m_dlg.UpdateReviewerList();
    }

    AppState m_app;
    CReviewContentDlg m_dlg;
};

TEST_F(DetailPage, KeepsOneBrowserThatFillsTheDialog)
{
    ShowAndWait(L"one");
    const HWND view = View()->GetSafeHwnd();
    ShowAndWait(L"two");
    // The same window handle shows that the second review reused the browser and did not make a
    // new one.
    EXPECT_EQ(View()->GetSafeHwnd(), view);
    EXPECT_EQ(GetNextDlgTabItem(m_window, nullptr, FALSE), view);

    m_dlg.Move(RectAt(0, 0, 321, 234));
    EXPECT_EQ(Width(View()->ClientRect()), 321);
    EXPECT_EQ(Height(View()->ClientRect()), 234);

    m_dlg.DestroyWindow();
    EXPECT_FALSE(IsWindow(view));
}

TEST_F(DetailPage, DeliversRowsThatCameBeforeThePage)
{
    Show(L"one");
    // The page is still loading, so the dialog has to keep this list until the page can take it.
    GiveReviewer(L"Ann");
    ASSERT_TRUE(WaitForPageText(L"one Ann"));

    // The refresh has not happened yet, so this is still the page of the first review.
    Show(L"two");
    GiveReviewer(L"Bob");
    // Bob belongs to the second review. Handing him to the old page would give one Ann Bob here.
    EXPECT_EQ(PageText(), L"one Ann");
    ASSERT_TRUE(WaitForPageText(L"two Bob"));

    GiveReviewer(L"Cy");
    // The page is ready by now, so this list arrives without a wait.
    EXPECT_EQ(PageText(), L"two Bob Cy");
}

TEST_F(DetailPage, KeepsTheRowsOverARefreshOfTheSameReviewOnly)
{
    ShowAndWait(L"one");
    GiveReviewer(L"Ann");
    GiveReviewer(L"Bob");
    Show(L"one");
    // The reloaded page starts with an empty text and gets just the latest list, so Ann is no
    // longer there.
    ASSERT_TRUE(WaitForPageText(L"one Bob"));

    Show(L"two");
    // A different review empties the list at once, before its page has loaded.
    EXPECT_THAT(m_dlg.m_reviewers, IsEmpty());
    ASSERT_TRUE(WaitForPageText(L"two"));
    GiveReviewer(L"Cy");
    EXPECT_EQ(PageText(), L"two Cy");
}

TEST_F(DetailPage, WaitsForAPageThatGetsItsListFunctionLate)
{
    WritePage(std::string(kPage) + "<script>function finish() { parseList = showRows; }</script>");
    ShowAndWait(L"one");
    GiveReviewer(L"Ann");
    // Until finish has run there is no parseList to call. The list given above must not be lost in
    // the meantime.
    ASSERT_TRUE(View()->CallJScript(L"finish"));
    EXPECT_TRUE(WaitForPageText(L"one Ann"));
}

class FailingFactory : public ComObject<IClassFactory>
{
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** made) override
    {
        return AnswerNothing(made, E_FAIL);
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

TEST_F(DetailPage, StaysBlankWhereThereIsNoControl)
{
    // The dialog already exists at this point. The browser is asked for when a review is shown, so
    // this factory is in place early enough.
    const ScopedBrowserClass noControl{ComPtr<IClassFactory>(new FailingFactory)};
    GiveReviewer(L"Ann");
    Show(L"one");
    GiveReviewer(L"Bob");
    Show(L"two");

    EXPECT_FALSE(View());
    EXPECT_FALSE(AnimationIsVisible());
    EXPECT_FALSE(m_dlg.SavePageHtml(m_folder.Path() + L"page.htm"));
}

TEST_F(DetailPage, LeavesNothingBehindWhenNoReviewWasShown)
{
    const long before = LiveAllocations();
    // The temporary dialog is destroyed at the end of this statement, so the count below has to be
    // back at its old value.
    EXPECT_TRUE(CReviewContentDlg().Create(m_window));
    EXPECT_EQ(LiveAllocations(), before);
}

class PageActions : public DetailPage, IHostCommandObserver
{
protected:
    void SetUp() override
    {
        OpenBroadcastStore();
        SetHostCommandObserver(this);
    }

    void TearDown() override
    {
        // The observer is this fixture, so it is withdrawn before the fixture goes, and before the
        // store is closed.
        SetHostCommandObserver(nullptr);
        g_pBroadcastStore.reset();
    }

    // Has the page's script make the call, and answers what the script got.
    CString Call(const CString& action, const CString& module = L"ReviewOakmere")
    {
        return View()->CallJScript(L"call", {module, action}).value().Text().value();
    }

    // Presses End Review on the page, and then `button` of the question once `meanwhile` has run.
    void EndReview(
        int button, std::function<void()> meanwhile = [] {})
    {
        // A timer callback is a plain function and cannot capture, so it reaches the answer
        // through a static. The lambda refers to locals of this call and is valid only until
        // EndReview returns.
        static std::function<void(HWND)> answer;
        answer = [&](HWND question) {
            // Find answers 0 when the question begins with this sentence.
            EXPECT_EQ(driver::TextOf(GetDlgItem(question, IDC_REMOVE_QUESTION))
                          .Find(L"Are you sure you want to end this review?"),
                      0);
            meanwhile();
            // Posted and not sent, so this callback can return before the dialog handles the
            // button.
            PostMessageW(question, WM_COMMAND, button, 0);
            ++m_questions;
        };
        // The page's call is blocked while the question is open. The timer is served by the
        // question's own message loop, which makes it a way to act in that time.
        const UINT_PTR timer =
            SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR id, DWORD) CALLBACK {
                if (const HWND question =
                        driver::FindTopWindow(GetCurrentProcessId(), driver::kDialogClass)) {
                    // Stopped before the answer, because `meanwhile` may run messages and a second
                    // tick would answer twice.
                    KillTimer(nullptr, id);
                    answer(question);
                }
            });
        // Returns once the question has been answered, so the timer has to be set before. The
        // capitals check that the module name is matched in any case.
        Call(L"endreview", L"REVIEWOAKMERE");
        // Needed when no question appeared, since the timer would otherwise run on into the next
        // test.
        KillTimer(nullptr, timer);
    }

    CStringArray m_sent;
    std::function<void()> m_onCommand = [] {};
    int m_questions = 0;

private:
    void OnCommandPending(const CString& word, const CString& argument) override
    {
        // Recorded before the hook runs, so the hook can tell from m_sent which command it is
        // called for.
        m_sent.push_back(word + L" " + argument);
        m_onCommand();
    }

    void OnCommandFailed() override { ADD_FAILURE() << "a command was not sent"; }
};

TEST_F(PageActions, SendsEachButtonToTheHost)
{
    ShowAndWait(L"one");
    // The first action is in small letters but is sent as ViewComments. It carries the file's
    // location, while the others carry the review's key.
    for (const wchar_t* action : {L"viewcomments", L"EmailAllReviewers", L"EmailInitiator", L"ChangeDeadline",
                                  L"AddReviewers", L"StartNewReviewWithSameReviewers"})
        EXPECT_EQ(Call(action), L"");
    EXPECT_THAT(m_sent, ElementsAre(L"ViewComments C:\\one", L"EmailAllReviewers key-one",
                                    L"EmailInitiator key-one", L"ChangeDeadline key-one",
                                    L"AddReviewers key-one", L"StartNewReviewWithSameReviewers key-one"));
}

TEST_F(PageActions, AnswersItsDescriptionAndIgnoresTheRest)
{
    ShowAndWait(L"one");
    EXPECT_EQ(Call(L"getcontent"), m_dlg.BuildContentJson());
    // An unknown action or another module gets the empty text and sends nothing.
    EXPECT_EQ(Call(L"GetUserList"), L"");
    EXPECT_EQ(Call(L"RemoveFile"), L"");
    EXPECT_EQ(Call(L"GetContent", L"Other"), L"");
    EXPECT_EQ(Call(L"ViewComments", L"Other"), L"");
    EXPECT_THAT(m_sent, IsEmpty());
}

TEST_F(PageActions, EndsOnlyTheReviewThatTheUserAgreedTo)
{
    ShowAndWait(L"one");
    EndReview(IDCANCEL);
    EXPECT_THAT(m_sent, IsEmpty());

    // The review changes while the question is open. The command still has to name key-one, the
    // review that the user was asked about.
    EndReview(IDOK, [&] { Show(L"two"); });
    EXPECT_EQ(m_questions, 2);
    EXPECT_THAT(m_sent, ElementsAre(L"EndReview key-one"));
    EXPECT_TRUE(WaitForPageText(L"two"));
}

TEST_F(PageActions, ShowsAReviewThatWasChosenDuringTheFirstLoad)
{
    // The page's command gives the test a moment at which the page has its description but still loads.
    WritePage(std::string(kPage) + kParseList + "<script>call('ReviewOakmere', 'ViewComments');</script>");
    m_onCommand = [&] {
        // The page of the second review sends the same command when it loads. Without this check
        // the hook would show that review again and again.
        if (m_sent.size() > 1)
            return;
        Show(L"two");
        GiveReviewer(L"Bob");
    };
    Show(L"one");
    GiveReviewer(L"Ann");
    // Ann was given for the first review and must not reach the page of the second.
    EXPECT_TRUE(WaitForPageText(L"two Bob"));
}

class SavedPage : public DetailPage
{
protected:
    // Loads a page with this script, under a new name each time.
    void Load(const std::string& script)
    {
        WritePage(kPage + ("<script>" + script + "</script>"));
        // The name grows by one x each time, so the wait cannot be met by the text of the page
        // before.
        ShowAndWait(m_dlg.m_strFileName + L"x");
    }

    const CString m_path = m_folder.Path() + L"page.htm";
};

TEST_F(SavedPage, IsTheHtmlInUtf8BehindAByteOrderMark)
{
    Load(R"(function getHtmlView() { return "<p>\u00e4\n\u6587</p>"; })");
    // The old file of 100 bytes is longer than the 16 that are saved, so a file that was not cut
    // off would keep a tail of x.
    WriteTestFile(m_path, std::string(100, 'x'));
    ASSERT_TRUE(m_dlg.SavePageHtml(m_path));
    EXPECT_EQ(ReadTestFile(m_path), "\xEF\xBB\xBF<p>\xC3\xA4\n\xE6\x96\x87</p>");

    EXPECT_FALSE(m_dlg.SavePageHtml(m_folder.Path() + L"no folder\\page.htm"));
}

TEST_F(SavedPage, IsNotMadeWithoutHtml)
{
    EXPECT_FALSE(m_dlg.SavePageHtml(m_path)) << "before the first display";
    // In turn: no function, an empty text, a number in place of a text, and an error. None of them
    // may create the file.
    for (const char* script :
         {"", "function getHtmlView() { return ''; }", "function getHtmlView() { return 7; }",
          "function getHtmlView() { throw 1; }"}) {
        Load(script);
        EXPECT_FALSE(m_dlg.SavePageHtml(m_path)) << script;
    }
    EXPECT_FALSE(PathFileExistsW(m_path));
}

TEST_F(SavedPage, IsNeverThatOfTheReviewBefore)
{
    Load("function getHtmlView() { return text; }");
    Show(L"two");
    // The old page is still loaded and would gladly answer with its own text, so the dialog has to
    // refuse until the new one is there.
    EXPECT_FALSE(m_dlg.SavePageHtml(m_path));

    ASSERT_TRUE(WaitForPageText(L"two"));
    ASSERT_TRUE(m_dlg.SavePageHtml(m_path));
    EXPECT_THAT(ReadTestFile(m_path), testing::EndsWith("two"));
}

TEST_F(SavedPage, ReportsAFailedWrite)
{
    // A pipe whose reader goes away stands in for a full disk. The page is more than the pipe holds.
    Load("function getHtmlView() { var s = 'x'; while (s.length < 100000) s += s; return s; }");
    const CString path = L"\\\\.\\pipe\\OakmereSavedPage";
    UniqueFile pipe{CreateNamedPipeW(path, PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE, 1, 0, 16, 0, nullptr)};
    ASSERT_TRUE(pipe);

    bool writingBegan = false;
    // The write blocks once the pipe is full, so the reader needs a thread of its own. It closes
    // the pipe as soon as some bytes have arrived, which breaks the write in the middle.
    std::jthread reader([&] {
        writingBegan = WaitUntil([&] {
            DWORD waiting = 0;
            return PeekNamedPipe(pipe.get(), nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0;
        });
        pipe.reset();
    });
    EXPECT_FALSE(m_dlg.SavePageHtml(path));
    // Joining first makes it valid to read writingBegan, which the other thread sets.
    reader.join();
    // Shows that the save failed while writing and not already when it opened the pipe.
    EXPECT_TRUE(writingBegan);
}

} // namespace

/*
 * Runs the sample host's page in the program's browser and checks its text, its printable form,
 * its scrolling and its memory use. The page asks for its description through OnScriptCall with
 * GetContent and receives m_description. Other actions, such as those of its buttons, are recorded
 * in m_actions and then run m_duringAction. The reviewers travel the other way, through a call of
 * the page's parseList.
 */
#include "host_window.h"

#include "detailpage/browser_mgr.h"
#include "detailpage/container_view.h"
#include "support/files.h"
#include "support/wait.h"

namespace {

constexpr wchar_t kSharedReview[] = LR"({
    "Title": "Sent > <b>Plan</b> & \u00c4.pdf",
    "Content": [{"CTName": "Status", "CTTitle": "Status:", "CTValue": "Active"},
                {"CTName": "ErrorMsg", "CTTitle": "", "CTValue": "No answer"}],
    "Action": [{"AcName": "ViewComments", "Module": "ReviewOakmere", "AcTitle": "View Comments"},
               {"AcName": "EndReview", "Module": "ReviewOakmere", "AcTitle": "End Review"}],
    "UserContent": {"UCTitle": "Reviewers", "ListTitle": ["Email", "Name", "Title", "Comments", "Type"],
                    "ListStat": [{"CTName": "Comments", "CTTitle": "Comments:", "CTValue": "0 new"}]}})";

// Has no Comments column, so the "2 / 3" in kReviewers must not appear under this description.
constexpr wchar_t kEmailReview[] = LR"({
    "Title": "By mail", "Content": [], "Action": [],
    "UserContent": {"UCTitle": "Reviewers", "ListTitle": ["Email", "Name", "Title", "Type"]}})";

// Updates the page as well as adding a row: the count becomes "2 new", and the empty ErrorMsg
// removes the "No answer" line. The name holds both a tag and an entity, so an unescaped or twice
// decoded value would show.
constexpr wchar_t kReviewers[] = LR"({
    "ListStat": {"Comments": "2 new"}, "ErrorMsg": "",
    "UserContent": [{"Email": "li@example.org", "ReName": "<script>x()</script> &lt; \u674e", "ListTitle": "",
                     "Comments": "2 / 3", "Type": "Required"}]})";

// The bytes in use on all of the process's heaps.
size_t HeapBytes()
{
    // With no room for handles, the first call just returns how many there are.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    size_t bytes = 0;
    for (const HANDLE heap : heaps) {
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heap);
        // A zeroed entry starts the walk at the beginning of the heap, and HeapWalk returns FALSE
        // at its end. Busy entries are the allocated blocks; the others count as zero.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

// The sample host's page in the program's browser, with the test in the place of the detail dialog.
class SamplePage : public HostWindow
{
protected:
    void SetUp() override
    {
        const HWND container = CBrowserMgr::GetInstance().CreateBrowser(
            BuildPath(L"tools\\Oakmere\\index.html"), m_window, std::make_unique<Handler>(*this));
        ASSERT_TRUE(container);
        m_view = static_cast<CContainerView*>(CWnd::FromHandle(container))->HtmlView();
        // The page loads after CreateBrowser has returned, and tests need it to be filled in
        // before they call its scripts.
        ASSERT_TRUE(WaitUntil([&] { return !ShownText().IsEmpty(); }));
    }

    void TearDown() override { CBrowserMgr::GetInstance().DestroyBrowser(m_window); }

    void Reload()
    {
        // Cleared before the refresh, or the request of the earlier load would end the wait at
        // once. The wait is for the request and not for text, because the old text stays visible
        // during a refresh.
        m_wasAsked = false;
        m_view->Refresh();
        ASSERT_TRUE(WaitUntil([&] { return m_wasAsked; }));
    }

    void ShowReviewers() const { EXPECT_TRUE(m_view->CallJScript(L"parseList", {kReviewers})); }
    HWND Button(const wchar_t* text) const { return FindWindowExW(Engine(), nullptr, L"Button", text); }

    CHTMLView* m_view = nullptr;
    CString m_description = kSharedReview;
    CStringArray m_actions;
    // Does nothing by default, so OnScriptCall can call it without a check.
    std::function<void()> m_duringAction = [] {};

private:
    struct Handler : IHtmlViewEventHandler
    {
        explicit Handler(SamplePage& owner) : test(owner) {}

        CString OnScriptCall(const CString& module, const CString& action, const CString&) override
        {
            return test.OnScriptCall(module, action);
        }

        SamplePage& test;
    };

    CString OnScriptCall(const CString& module, const CString& action)
    {
        EXPECT_EQ(module, L"ReviewOakmere");
        // Requests for the description are answered but not recorded, which leaves just the other
        // actions in m_actions.
        if (action == L"GetContent") {
            m_wasAsked = true;
            return m_description;
        }
        // Recorded first, because m_duringAction may reload the page or destroy the browser.
        m_actions.push_back(action);
        m_duringAction();
        return {};
    }

    bool m_wasAsked = false;
};

TEST_F(SamplePage, ShowsEveryValueAsText)
{
    EXPECT_EQ(ShownText(), L"Sent > <b>Plan</b> & \u00c4.pdf\n"
                           L"Status:\tActive\n"
                           L"No answer\n"
                           L"View Comments\tEnd Review\n"
                           L"Reviewers\n"
                           L"Comments:\t0 new\n"
                           L"Email\tName\tTitle\tComments\tType\n");
    // The empty title of the reviewer still takes its column, hence the two tabs in a row.
    ShowReviewers();
    EXPECT_EQ(ShownText(), L"Sent > <b>Plan</b> & \u00c4.pdf\n"
                           L"Status:\tActive\n"
                           L"View Comments\tEnd Review\n"
                           L"Reviewers\n"
                           L"Comments:\t2 new\n"
                           L"Email\tName\tTitle\tComments\tType\n"
                           L"li@example.org\t<script>x()</script> &lt; \u674e\t\t2 / 3\tRequired\n");

    // The page reads the description when it loads, so the change needs a reload.
    m_description = kEmailReview;
    Reload();
    ShowReviewers();
    EXPECT_EQ(ShownText(), L"By mail\n"
                           L"Reviewers\n"
                           L"Email\tName\tTitle\tType\n"
                           L"li@example.org\t<script>x()</script> &lt; \u674e\t\tRequired\n");
    // A null text matches a button with any caption, so this finds none at all.
    EXPECT_FALSE(Button(nullptr));
}

TEST_F(SamplePage, GivesAPageForPrintingWithoutScriptOrButtons)
{
    ShowReviewers();
    const auto answer = m_view->CallJScript(L"getHtmlView");
    // The call may give no result, and a result need not be text; both are ruled out before the
    // text is read.
    ASSERT_TRUE(answer && answer->Text());
    const std::wstring html(answer->Text()->View());
    for (const wchar_t* wanted : {L"charset=utf-8", L"&lt;b&gt;Plan", L"li@example.org"})
        EXPECT_NE(html.find(wanted), html.npos) << wanted;
    for (const wchar_t* unwanted : {L"<script", L"<button"})
        EXPECT_EQ(html.find(unwanted), html.npos) << unwanted;
}

TEST_F(SamplePage, WrapsAndScrollsInASmallWindow)
{
    // Found before the window shrinks; the same handle then serves to follow the button as it
    // moves.
    const HWND last = Button(L"End Review");
    MoveWindow(Engine(), 0, 0, 200, 200, TRUE);
    // A button is in view when its intersection with the page is the whole button; one cut by the
    // lower edge gives a shorter rectangle.
    const auto isInView = [&] {
        const RECT page = driver::ScreenRectOf(Engine());
        const RECT button = driver::ScreenRectOf(last);
        RECT common{};
        IntersectRect(&common, &page, &button);
        return EqualRect(&common, &button);
    };

    ShownText();
    EXPECT_FALSE(isInView());
    // The comma expression scrolls one line down before it looks, so each poll moves the page
    // further.
    EXPECT_TRUE(WaitUntil([&] { return SendMessageW(Engine(), WM_VSCROLL, SB_LINEDOWN, 0), isInView(); }));
}

// This is what happens while the question about ending a review is on the screen.
TEST_F(SamplePage, OutlivesARefreshAndATeardownDuringAnAction)
{
    // The page is replaced while the click that led here is still being handled. BM_CLICK is sent
    // and not posted, so all of this is over when SendMessageW returns.
    m_duringAction = [&] { Reload(); };
    SendMessageW(Button(L"End Review"), BM_CLICK, 0, 0);
    // Destroys the browser from inside a call that its own handler is making. TearDown later calls
    // DestroyBrowser again for the same window.
    m_duringAction = [&] { CBrowserMgr::GetInstance().DestroyBrowser(m_window); };
    SendMessageW(Button(L"View Comments"), BM_CLICK, 0, 0);

    EXPECT_EQ(m_actions, (CStringArray{L"EndReview", L"ViewComments"}));
    EXPECT_FALSE(Engine());
}

// The benchmark would blame the program for what the engine loses.
TEST_F(SamplePage, LosesNoMemoryOverRefreshes)
{
    constexpr size_t kRounds = 30;
    // Over 30 rounds this allows 6000 bytes of growth, so a steady loss of 200 bytes or more in a
    // round fails the test.
    constexpr size_t kNoisePerRound = 200;
    const auto bytesAfterRounds = [&] {
        for (size_t round = 0; round < kRounds; ++round) {
            Reload();
            ShowReviewers();
            ShownText();
            UpdateWindow(Engine());
        }
        return HeapBytes();
    };

    // The first batch lets caches and pools fill up, so the second is measured against a settled
    // heap.
    const size_t settled = bytesAfterRounds();
    // If the heap walk found nothing, both sums would be zero and the comparison below would pass
    // without proving anything.
    ASSERT_GT(settled, 0U);
    EXPECT_LT(bytesAfterRounds(), settled + kRounds * kNoisePerRound);
}

} // namespace

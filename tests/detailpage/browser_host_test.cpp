/*
 * Runs the browser host against two kinds of control. The SystemControl tests use the real one to
 * check windows, focus, keys and navigation, and the ScriptBridge tests load pages whose scripts
 * call the handler and are called back. RecordingHandler writes the events into a log that belongs
 * to the fixture, so tests compare the log to see what happened and in which order. Loading is
 * asynchronous: a test opens a page, waits for a visible sign of progress, and only then checks
 * the rest.
 */
#include "browser_fixture.h"

#include "detailpage/browser_mgr.h"
#include "driver/window.h"
#include "support/wait.h"

#include <gmock/gmock.h>
#include <mshtmhst.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

// Writes down what it is told, and echoes the page's calls.
class RecordingHandler : public IHtmlViewEventHandler
{
public:
    // Both are references into the fixture. A test can therefore change the cancel flag after the
    // browser was opened, and the log has to outlive the handler, which still writes to it from
    // its destructor.
    RecordingHandler(CStringArray& log, const bool& cancel) : m_log(log), m_cancel(cancel) {}
    ~RecordingHandler() override { m_log.emplace_back(L"deleted"); }

    CString OnScriptCall(const CString& module, const CString& action, const CString& data) override
    {
        return module + L"|" + action + L"|" + data;
    }

    void OnBeforeNavigate(HWND, const CString& url, bool& cancel) override
    {
        m_log.push_back(L"before " + url);
        cancel = m_cancel;
    }

    void OnDocumentComplete(HWND, const CString&) override { m_log.emplace_back(L"complete"); }
    void OnViewDestroyed(HWND, const CString& url) override { m_log.push_back(L"destroyed at " + url); }

private:
    CStringArray& m_log;
    const bool& m_cancel;
};

class RecordedBrowser : public BrowserFixture
{
protected:
    // The base destructor would come too late for this, because m_log is gone by then and the
    // dying handler writes to it.
    void TearDown() override { CBrowserMgr::GetInstance().DestroyBrowser(m_window); }

    HWND Open(const CString& url)
    {
        return CBrowserMgr::GetInstance().CreateBrowser(url, m_window,
                                                        std::make_unique<RecordingHandler>(m_log, m_cancel));
    }

    bool PageIsVisible() const { return IsWindowVisible(View()->GetSafeHwnd()) && !AnimationIsVisible(); }

    CStringArray m_log;
    bool m_cancel = false;
};

// The system's own control, which is a peer that we did not write. Under Wine it has no document engine.
class SystemControl : public RecordedBrowser
{
protected:
    static ComPtr<IClassFactory> Factory()
    {
        // Asks the DLL itself for the factory, so the result does not depend on which class is
        // registered for the control.
        const FARPROC entry = GetProcAddress(LoadLibraryW(L"ieframe.dll"), "DllGetClassObject");
        ComPtr<IClassFactory> factory;
        reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(entry))(
            CLSID_WebBrowser, IID_IClassFactory, factory.put_void());
        return factory;
    }

    HWND ControlWindow() const
    {
        return FindWindowExW(View()->GetSafeHwnd(), nullptr, L"Shell Embedding", nullptr);
    }

    // As a member it is registered after the base class has started OLE and revoked before OLE
    // ends. TearDown has destroyed the browser by then.
    const ScopedBrowserClass m_class{Factory()};
    const CString m_missingPage = m_folder.Path() + L"missing.html";
};

TEST_F(SystemControl, GivesWayToTheControlWhenThePageCannotBeLoaded)
{
    ASSERT_TRUE(Open(m_missingPage));
    ASSERT_TRUE(View());
    // No wait comes before these two checks, so they see the state during the load: animation
    // shown, view hidden.
    EXPECT_TRUE(AnimationIsVisible());
    EXPECT_FALSE(IsWindowVisible(View()->GetSafeHwnd()));

    ASSERT_TRUE(WaitUntil([&] { return PageIsVisible(); }));
    ASSERT_FALSE(m_log.empty());
    // The first 7 characters are the event and the last 12 the file name. How the control spells
    // the folder in between is left open.
    EXPECT_EQ(m_log.front().Left(7), L"before ");
    EXPECT_EQ(m_log.front().Right(12), L"missing.html");
    EXPECT_FALSE(View()->CallJScript(L"anything"));
}

TEST_F(SystemControl, FollowsTheContainerWithItsEdgeOutOfSight)
{
    const HWND container = Open(m_missingPage);
    ASSERT_TRUE(WaitUntil([&] { return PageIsVisible(); }));

    MoveWindow(container, 0, 0, 300, 200, TRUE);
    RECT expected = driver::ScreenRectOf(container);
    // The control is larger than the container by one edge on each side. With edges of 2 pixels, a
    // container of 300 by 200 needs a control of 304 by 204.
    InflateRect(&expected, GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE));
    const RECT actual = driver::ScreenRectOf(ControlWindow());
    EXPECT_TRUE(EqualRect(&actual, &expected))
        << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom;
}

TEST_F(SystemControl, TakesTheFocusAndEveryKeyButTabAndEscape)
{
    Open(m_missingPage);
    ASSERT_TRUE(WaitUntil([&] { return PageIsVisible(); }));
    const HWND view = View()->GetSafeHwnd();

    ASSERT_EQ(GetNextDlgTabItem(m_window, nullptr, FALSE), view);
    // The second visit shows that the focus reaches the control again after it has been elsewhere.
    for (int visit = 0; visit < 2; ++visit) {
        SetFocus(m_window);
        SetFocus(view);
        ASSERT_TRUE(IsChild(view, GetFocus()));
    }

    for (const WPARAM key : {VK_RETURN, VK_DOWN, VK_TAB, VK_ESCAPE}) {
        MSG message{.hwnd = GetFocus(), .message = WM_KEYDOWN, .wParam = key};
        // Tab and Escape have to come back unhandled, so that the window around the view can still
        // use them.
        EXPECT_EQ(View()->PreTranslateMessage(message), key == VK_RETURN || key == VK_DOWN) << key;
    }
}

TEST_F(SystemControl, LetsTheHandlerCancelANavigationButNotSeeScriptLinks)
{
    Open(m_missingPage);
    ASSERT_TRUE(WaitUntil([&] { return PageIsVisible(); }));
    m_log.clear();
    m_cancel = true;

    // The script link goes first, so an entry for it would stand before the one for about:blank.
    View()->Navigate2(L"javascript:void(0)");
    View()->Navigate2(L"about:blank");
    // The high word of the queue status tells what is waiting now. With no posted message left, a
    // further event that was posted would already be in the log.
    ASSERT_TRUE(WaitUntil([&] { return !m_log.empty() && !HIWORD(GetQueueStatus(QS_POSTMESSAGE)); }));
    EXPECT_THAT(m_log, ElementsAre(L"before about:blank"));
    EXPECT_TRUE(PageIsVisible());
}

TEST_F(SystemControl, StartsBlankWithoutAUrlAndGoesWithItsHandler)
{
    // Even a refused first navigation leaves a control with a window. The log later shows
    // about:blank as the address at which the view was destroyed.
    m_cancel = true;
    const HWND container = Open(L"");
    const HWND control = ControlWindow();
    ASSERT_TRUE(control);
    ASSERT_TRUE(WaitUntil([&] { return !m_log.empty(); }));

    CBrowserMgr::GetInstance().DestroyBrowser(m_window);
    EXPECT_THAT(m_log, ElementsAre(L"before about:blank", L"destroyed at about:blank", L"deleted"));
    EXPECT_FALSE(IsWindow(container));
    EXPECT_FALSE(IsWindow(control));
    // With the browser gone there is no handler to echo the arguments, and the call answers the
    // empty text.
    EXPECT_EQ(CBrowserMgr::GetInstance().CallHandler(m_window, L"a", L"b", L"c"), L"");
}

using ScriptBridge = RecordedBrowser;

// The last argument of DispatchFun is a number on purpose: it has to reach the handler as the text
// 7.
constexpr char kCallingPage[] = R"(<p id="out"></p><script>
    document.getElementById("out").innerText = "[" + window.external.DispatchFun("m", "\u00e4", 7) + "]";
    function join(a, b) { return a + "-" + b; }
    function broken() { throw new Error("no"); }
</script>)";

TEST_F(ScriptBridge, ShowsTheAnimationAndThenThePage)
{
    Open(WritePage(kCallingPage));
    EXPECT_TRUE(AnimationIsVisible());
    ASSERT_TRUE(WaitForPageText(L"[m|\u00e4|7]"));
    EXPECT_TRUE(PageIsVisible());
    EXPECT_THAT(m_log, Contains(L"complete"));
}

TEST_F(ScriptBridge, AnswersTheEmptyTextWithoutAHandler)
{
    CBrowserMgr::GetInstance().CreateBrowser(WritePage(kCallingPage), m_window, nullptr);
    // The brackets come from the page itself, so they show that the script went on after an empty
    // answer.
    EXPECT_TRUE(WaitForPageText(L"[]"));
}

TEST_F(ScriptBridge, CallsThePagesFunctions)
{
    Open(WritePage(kCallingPage));
    // The page is still loading here, so the call has to fail even though the page defines join.
    EXPECT_FALSE(View()->CallJScript(L"join", {L"too", L"early"}));
    ASSERT_TRUE(WaitUntil([&] { return View()->IsDocumentComplete(); }));

    EXPECT_FALSE(View()->CallJScript(L"missing"));
    EXPECT_FALSE(View()->CallJScript(L"broken"));
    EXPECT_EQ(View()->CallJScript(L"join", {L"a", L"\u6587"}).value().Text(), CString(L"a-\u6587"));
}

TEST_F(ScriptBridge, KeepsScriptsRunningAfterAnError)
{
    Open(WritePage(R"(<p id="out"></p><script>nothing.there();</script>
                      <script>document.getElementById("out").innerText = "went on";</script>)"));
    EXPECT_TRUE(WaitForPageText(L"went on"));
}

using BrowserLook = BrowserFixture;

TEST_F(BrowserLook, IsZoomedAndHasNoMenuBorderOrDropping)
{
    // The using declaration opens Browser to the test, which needs the control itself to read its
    // settings.
    struct : CHTMLView
    {
        using CHTMLView::Browser;
    } view;
    ASSERT_TRUE(view.Create(RectAt(0, 0, 100, 100), m_window, 1));
    // Drop target and zoom are first set to values that the view must not keep, so the checks
    // after the load prove that the view has set them.
    view.Browser().put_RegisterAsDropTarget(VARIANT_TRUE);
    CComVariant zoom(50);
    view.Browser().ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &zoom, nullptr);
    view.Navigate2(WritePage(""));
    ASSERT_TRUE(WaitUntil([&] { return view.IsDocumentComplete(); }));

    VARIANT_BOOL dropTarget = VARIANT_TRUE;
    view.Browser().get_RegisterAsDropTarget(&dropTarget);
    EXPECT_EQ(dropTarget, VARIANT_FALSE);
    // Without an input value the command reports the current zoom in its output argument.
    view.Browser().ExecWB(OLECMDID_OPTICAL_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, &zoom);
    EXPECT_EQ(zoom.lVal, PageZoomPercent(ScreenScaleX()));

    ComPtr<IOleClientSite> site;
    ComQuery<IOleObject>(&view.Browser())->GetClientSite(site.put());
    const auto host = ComQuery<IDocHostUIHandler>(site.get());
    ASSERT_TRUE(host);
    // The flags start with one that the host does not want. The exact comparison below shows that
    // the host replaces them and does not add to them.
    DOCHOSTUIINFO info{.cbSize = sizeof info, .dwFlags = DOCHOSTUIFLAG_DIALOG};
    EXPECT_EQ(host->GetHostInfo(&info), S_OK);
    EXPECT_EQ(info.dwFlags, DOCHOSTUIFLAG_NO3DBORDER);
    // S_OK tells the engine that the host has dealt with the menu, so the engine does not show its
    // own.
    EXPECT_EQ(host->ShowContextMenu(0, nullptr, nullptr, nullptr), S_OK);

    // An engine may hold on to the site for longer than the view lives.
    view.DestroyWindow();
    ComPtr<IDispatch> external;
    // The test still holds the site here. Its view is destroyed, so the call has to fail and not
    // reach for the view.
    EXPECT_EQ(host->GetExternal(external.put()), E_FAIL);
}

TEST(PageZoom, TakesTheScaleTwice)
{
    EXPECT_EQ(PageZoomPercent(1.0), 100);
    // 1.25 times 1.25 is 1.5625, which gives 156 percent.
    EXPECT_EQ(PageZoomPercent(1.25), 156);
    EXPECT_EQ(PageZoomPercent(1.5), 225);
}

} // namespace

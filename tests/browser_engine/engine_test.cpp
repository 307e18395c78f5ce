/*
 * Drives the control behind CLSID_WebBrowser without the program around it and checks its events,
 * their order and the text it shows. SetUp creates the control in a site and attaches a sink that
 * records event ids in m_events. A test starts a navigation or a refresh, waits in EventsUpTo for
 * the last event it expects, and then compares the record and the text.
 */
#include "host_window.h"

#include "framework/event_sink.h"
#include "framework/ole_control_site.h"
#include "support/files.h"
#include "support/wait.h"

#include <exdisp.h>
#include <exdispid.h>

namespace {

using Events = std::vector<DISPID>;

// The engine in a bare site, which has no external object and takes no commands.
class StandInEngine : public HostWindow
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_site->CreateControl(CLSID_WebBrowser, m_window, kPlace));
        m_browser = ComQuery<IWebBrowser2>(m_site->GetControl());
        m_sink.emplace(m_browser.get(), DIID_DWebBrowserEvents2,
                       [this](DISPID event, const DispatchArguments&) { m_events.push_back(event); });
    }

    // The control is closed while its parent window still exists; the base destructor destroys
    // that window later.
    void TearDown() override { m_site->CloseControl(); }

    void Navigate()
    {
        CComVariant url(m_page);
        m_browser->Navigate2(&url, nullptr, nullptr, nullptr, nullptr);
    }

    // Waits until the newest event is the given one, then hands over the record and leaves it
    // empty, so that the next call sees just what came afterwards. On a timeout the test fails but
    // goes on with what was recorded.
    Events EventsUpTo(DISPID last)
    {
        EXPECT_TRUE(WaitUntil([&] { return !m_events.empty() && m_events.back() == last; }));
        return std::exchange(m_events, {});
    }

    const ScratchFolder m_folder;
    // Built from m_folder, which must therefore stay declared before it.
    const CString m_page = m_folder.Path() + L"index.html";
    const ComPtr<COleControlSite> m_site{new COleControlSite};
    ComPtr<IWebBrowser2> m_browser;
    std::optional<CEventSink> m_sink;
    Events m_events;
};

TEST_F(StandInEngine, LoadsAndRefreshesLaterWithTheEventsOfTheRealControl)
{
    WriteTestFile(m_page, "<p>first</p>");
    Navigate();
    // Navigate2 returns before the page is loaded, so nothing is shown yet.
    EXPECT_EQ(ShownText(), L"");
    EXPECT_EQ(EventsUpTo(DISPID_DOCUMENTCOMPLETE),
              (Events{DISPID_BEFORENAVIGATE2, DISPID_DOWNLOADBEGIN, DISPID_NAVIGATECOMPLETE2,
                      DISPID_DOWNLOADCOMPLETE, DISPID_DOCUMENTCOMPLETE}));

    WriteTestFile(m_page, "<p>second</p>");
    m_browser->Refresh();
    // The old text stays until the refresh has finished, so the text alone can't tell that a
    // refresh is under way.
    EXPECT_EQ(ShownText(), L"first\n");
    EXPECT_EQ(EventsUpTo(DISPID_DOWNLOADCOMPLETE), (Events{DISPID_DOWNLOADBEGIN, DISPID_DOWNLOADCOMPLETE}));
    EXPECT_EQ(ShownText(), L"second\n");
}

TEST_F(StandInEngine, ReportsAMissingPage)
{
    // No page has been written, so the load fails; the error event comes before the navigation and
    // the document are reported complete.
    Navigate();
    EXPECT_EQ(EventsUpTo(DISPID_DOCUMENTCOMPLETE),
              (Events{DISPID_BEFORENAVIGATE2, DISPID_DOWNLOADBEGIN, DISPID_NAVIGATEERROR,
                      DISPID_NAVIGATECOMPLETE2, DISPID_DOWNLOADCOMPLETE, DISPID_DOCUMENTCOMPLETE}));
    EXPECT_EQ(ShownText(), L"The page cannot be displayed\n" + m_page + L"\n");
}

// Were it not so, no test could tell whether the program suppresses the box.
TEST_F(StandInEngine, ShowsAScriptErrorThatTheSiteDoesNotTake)
{
    // Static because a lambda must capture nothing to serve as a timer procedure.
    static CString caption;
    const auto closeBox = [](HWND, UINT, UINT_PTR, DWORD) CALLBACK {
        if (const HWND box = driver::FindTopWindow(GetCurrentProcessId(), driver::kDialogClass)) {
            caption = driver::TextOf(box);
            EndDialog(box, IDOK);
        }
    };
    // The error box is modal and holds up the test, but its own message loop still dispatches this
    // timer, which closes the box.
    SetTimer(m_window, 1, USER_TIMER_MINIMUM, closeBox);

    // The second script shows that a failed script doesn't stop those after it.
    WriteTestFile(m_page,
                  "<body><script>missing();</script><script>document.body.innerText = 'on';</script></body>");
    Navigate();
    EventsUpTo(DISPID_DOCUMENTCOMPLETE);
    EXPECT_EQ(caption, L"Script Error");
    EXPECT_EQ(ShownText(), L"on\n");
}

} // namespace

/*
 * Sets up what a browser test needs and looks into the result from outside, through the child
 * windows of m_window. The constructor starts OLE before any browser can exist, and the destructor
 * takes things down in the opposite order. ScopedBrowserClass swaps the browser control by
 * registering another class factory for its lifetime.
 */
#include "browser_fixture.h"

#include "browser_engine/engine_window.h"
#include "detailpage/browser_mgr.h"
#include "driver/window.h"
#include "support/wait.h"

BrowserFixture::BrowserFixture()
{
    EXPECT_HRESULT_SUCCEEDED(OleInitialize(nullptr));
    m_window = CreateWindowW(L"Static", L"", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr);
    // Where there is no window manager, Wine takes two seconds to close a window that was activated.
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
}

BrowserFixture::~BrowserFixture()
{
    // The browser holds COM objects and sits inside m_window, so it has to go before the window
    // and before OLE.
    CBrowserMgr::GetInstance().DestroyBrowser(m_window);
    DestroyWindow(m_window);
    OleUninitialize();
}

CString BrowserFixture::WritePage(std::string_view body) const
{
    // The path is the same for each call, so a test has one page at a time.
    const CString path = m_folder.Path() + L"Oakmere\\index.html";
    WriteTestFile(path, "<html><body>" + std::string(body) + "</body></html>");
    return path;
}

CHTMLView* BrowserFixture::View() const
{
    // The view is hidden while a page loads, so the driver would not find it.
    CHTMLView* view = nullptr;
    // The callback stores the result of the cast and goes on while that is null, so the search
    // ends at the first CHTMLView.
    EnumChildWindows(
        m_window,
        [](HWND child, LPARAM result) CALLBACK -> BOOL {
            return !(*reinterpret_cast<CHTMLView**>(result) =
                         dynamic_cast<CHTMLView*>(CWnd::FromHandle(child)));
        },
        reinterpret_cast<LPARAM>(&view));
    return view;
}

bool BrowserFixture::AnimationIsVisible() const
{
    return driver::FindChild(m_window, L"Static");
}

CString BrowserFixture::PageText() const
{
    const HWND page = driver::FindChild(m_window, kEngineWindowClass);
    // No engine window and an empty page both give the empty text.
    return page ? driver::TextOf(page).TrimRight(L'\n') : CString();
}

testing::AssertionResult BrowserFixture::WaitForPageText(const CString& expected) const
{
    if (WaitUntil([&] { return PageText() == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the page shows " << testing::PrintToString(PageText());
}

ScopedBrowserClass::ScopedBrowserClass(const ComPtr<IClassFactory>& factory)
{
    EXPECT_HRESULT_SUCCEEDED(CoRegisterClassObject(CLSID_WebBrowser, factory.get(), CLSCTX_INPROC_SERVER,
                                                   REGCLS_MULTIPLEUSE, &m_cookie));
}

ScopedBrowserClass::~ScopedBrowserClass()
{
    CoRevokeClassObject(m_cookie);
}

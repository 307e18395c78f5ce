#pragma once

#include "detailpage/container_view.h"
#include "support/files.h"
#include "support/printers.h"

#include <string_view>

// A thread that has OLE, a visible window to put a browser in, and a folder for pages.
class BrowserFixture : public testing::Test
{
protected:
    BrowserFixture();
    ~BrowserFixture() override;

    // Answers the path of the page.
    CString WritePage(std::string_view body) const;

    // These look for what is in m_window.
    CHTMLView* View() const;
    bool AnimationIsVisible() const;
    // Only for the stand-in engine.
    CString PageText() const;
    testing::AssertionResult WaitForPageText(const CString& expected) const;

    ScratchFolder m_folder;
    HWND m_window = nullptr;
};

// While it lives, this process gets its browser controls from `factory` and not from the stand-in engine.
class ScopedBrowserClass
{
public:
    explicit ScopedBrowserClass(const ComPtr<IClassFactory>& factory);
    ScopedBrowserClass(const ScopedBrowserClass&) = delete;
    ScopedBrowserClass& operator=(const ScopedBrowserClass&) = delete;
    ~ScopedBrowserClass();

private:
    DWORD m_cookie = 0;
};

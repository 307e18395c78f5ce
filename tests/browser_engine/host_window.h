/*
 * Gives a browser test OLE and a visible parent window. The window is destroyed before OLE is
 * uninitialized, so that what lives in it can still use OLE while it goes.
 */
#pragma once

#include "browser_engine/engine_window.h"
#include "driver/window.h"
#include "support/printers.h"

#include <ole2.h>

// A thread that has OLE, and a visible window to put the engine in.
class HostWindow : public testing::Test
{
protected:
    static constexpr RECT kPlace{0, 0, 640, 480};

    HostWindow() { EXPECT_HRESULT_SUCCEEDED(OleInitialize(nullptr)); }

    ~HostWindow() override
    {
        DestroyWindow(m_window);
        OleUninitialize();
    }

    HWND Engine() const { return driver::FindChild(m_window, kEngineWindowClass); }
    // Text is empty while there is no engine window, so a test can poll this before the engine
    // exists.
    CString ShownText() const { return Engine() ? driver::TextOf(Engine()) : CString(); }

    const HWND m_window = CreateWindowW(L"Static", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                        kPlace.right, kPlace.bottom, nullptr, nullptr, nullptr, nullptr);
};

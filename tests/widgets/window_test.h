#pragma once

#include "framework/gdi.h"
#include "framework/window.h"
#include "support/printers.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <ole2.h>

#include <gdiplus.h>

#include <vector>

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Starts what the application object starts for its windows.
class WindowTest : public testing::Test
{
protected:
    WindowTest()
    {
        InitCommonControls();
        OleInitialize(nullptr);
        const Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&m_gdiplus, &input, nullptr);
    }

    ~WindowTest() override
    {
        Gdiplus::GdiplusShutdown(m_gdiplus);
        OleUninitialize();
    }

private:
    ULONG_PTR m_gdiplus = 0;
};

// Paints the window and all in it, and answers the pixels of an area of it, row by row.
inline std::vector<COLORREF> PaintedPixels(HWND window, const RECT& area)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const CClientDC dc(window);
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            pixels.push_back(GetPixel(dc, x, y));
    }
    return pixels;
}

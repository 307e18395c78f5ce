/*
 * Takes pictures of a window from the screen itself, so that whatever covers the window is in
 * them. CopyScreen serves both uses: one picture is saved as a PNG, or pictures are taken
 * repeatedly as pixels until they stop changing. Apart from that, ScopedDpi changes a registry
 * value of the current user and puts it back at the end of its life.
 */
#include "driver/screen.h"

#include "driver/wait.h"
#include "driver/window.h"
#include "framework/gdi.h"

#include <objidl.h>

#include <gdiplus.h>

namespace driver {

namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kDpiValue[] = L"LogPixels";

constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

UniqueBitmap CopyScreen(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const CClientDC screen(nullptr);
    // Made to match the screen, since a new memory DC is monochrome and a bitmap made to match
    // that would be too.
    UniqueBitmap copy{CreateCompatibleBitmap(screen, width, height)};
    const UniqueDC memory{CreateCompatibleDC(screen)};
    // Declared last, so that it ends first, while the DC still exists.
    const ScopedSelection selection(memory.get(), copy.get());
    // CAPTUREBLT brings layered windows into the copy.
    if (!BitBlt(memory.get(), 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT))
        throw Error("The screen could not be read");
    return copy;
}

bool SavePng(HBITMAP picture, const CString& path)
{
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok)
        return false;
    // The Bitmap is a temporary and is gone at the end of this statement, as GDI+ objects have to
    // be before GdiplusShutdown.
    const Gdiplus::Status status = Gdiplus::Bitmap(picture, nullptr).Save(path, &kPngEncoder, nullptr);
    Gdiplus::GdiplusShutdown(token);
    return status == Gdiplus::Ok;
}

std::vector<COLORREF> PixelsIn(const RECT& area)
{
    constexpr COLORREF kColourBits = 0xFFFFFF;
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // The negative height asks for rows from the top down. At 32 bits a row needs no padding, so
    // in a picture 4 pixels wide, column 1 of row 2 is at index 9.
    BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                    .biWidth = width,
                                    .biHeight = -height,
                                    .biPlanes = 1,
                                    .biBitCount = 32}};
    std::vector<COLORREF> pixels(width * height);
    GetDIBits(CClientDC(nullptr), CopyScreen(area).get(), 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    // The top byte of such a pixel has no defined meaning. Left in, it could make two equal
    // pictures differ.
    for (COLORREF& pixel : pixels)
        pixel &= kColourBits;
    return pixels;
}

bool IsWaitingToBePainted(HWND window)
{
    if (!IsWindowVisible(window))
        return false;
    // A window's update region does not tell of its children's, so each child is asked in turn,
    // down to the deepest.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWaitingToBePainted(child))
            return true;
    }
    return GetUpdateRect(window, nullptr, FALSE);
}

void WriteDpi(DWORD dpi)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue, REG_DWORD, &dpi, sizeof dpi);
}

} // namespace

void SaveScreenshot(HWND window, const CString& path)
{
    if (!SavePng(CopyScreen(ScreenRectOf(window)).get(), path))
        throw Error("The screenshot could not be saved as " + Quoted(path));
}

std::vector<COLORREF> SettledPixelsOf(HWND window)
{
    // What has been painted reaches the screen only when the window's thread comes to rest.
    constexpr int kEqualPicturesInARow = 3;
    std::vector<COLORREF> pixels;
    int equalPictures = 0;
    Await("the window to be painted", [&] {
        const bool painted = !IsWaitingToBePainted(window);
        // WM_NULL does nothing, but its answer shows that the window's thread has got round to its
        // messages.
        Ask(window, WM_NULL);
        std::vector<COLORREF> latest = PixelsIn(ScreenRectOf(window));
        // A change, or a window still waiting to be painted, starts a new run at 1. Painted
        // pictures A, A, B, B, B give 1, 2, 1, 2, 3, and the wait ends with the fifth.
        equalPictures = painted && latest == pixels ? equalPictures + 1 : 1;
        pixels = std::move(latest);
        return equalPictures == kEqualPicturesInARow;
    });
    return pixels;
}

ScopedDpi::ScopedDpi(DWORD dpi)
{
    DWORD previous = 0;
    DWORD size = sizeof previous;
    // The old value must be read before the new one is written. If there is none, m_previous stays
    // empty, and the destructor then deletes the value instead of restoring it. Scopes that
    // overlap must therefore end in reverse order.
    if (RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue, RRF_RT_DWORD, nullptr, &previous, &size)
        == ERROR_SUCCESS)
        m_previous = previous;
    WriteDpi(dpi);
}

ScopedDpi::~ScopedDpi()
{
    if (m_previous)
        WriteDpi(*m_previous);
    else
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kDpiValue);
}

} // namespace driver

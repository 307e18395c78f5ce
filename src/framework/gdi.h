#pragma once

#include <windows.h>

// The screen's pixels per inch over 96.
float ScreenScaleX();
float ScreenScaleY();
// Whether pictures and icons that come in two sizes are shown in the larger one.
bool IsHighDpiScale(float scale = ScreenScaleX());

// The device context of a window's client area, or of the screen for null.
class CClientDC
{
public:
    explicit CClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    CClientDC(const CClientDC&) = delete;
    CClientDC& operator=(const CClientDC&) = delete;
    ~CClientDC() { ReleaseDC(m_window, m_dc); }

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context of one WM_PAINT.
class CPaintDC
{
public:
    explicit CPaintDC(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;
    ~CPaintDC() { EndPaint(m_window, &m_paint); }

    operator HDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Keeps a font, brush or bitmap selected into a device context for a scope.
class ScopedSelection
{
public:
    ScopedSelection(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr)
    {
    }
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;

    ~ScopedSelection()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

#pragma once

#include "framework/gdi.h"
#include "framework/handles.h"
#include "framework/window.h"

// A bitmap in the screen's format, with a device context to draw on it. The context is modelled on the
// screen's, because one made from null dies with the thread that made it.
class MemoryPicture
{
public:
    explicit MemoryPicture(SIZE size)
        : m_size(size), m_memBitmap(CreateCompatibleBitmap(CClientDC(nullptr), size.cx, size.cy)),
          m_memDC(CreateCompatibleDC(CClientDC(nullptr))), m_selection(m_memDC.get(), m_memBitmap.get())
    {
    }

    bool IsValid() const { return m_memBitmap && m_memDC; }
    HDC Dc() const { return m_memDC.get(); }
    SIZE Size() const { return m_size; }
    RECT Bounds() const { return RectAt(0, 0, m_size.cx, m_size.cy); }

    // Both copy the whole picture; the point is where it lies in the other context.
    void CopyFrom(HDC source, POINT at)
    {
        BitBlt(Dc(), 0, 0, m_size.cx, m_size.cy, source, at.x, at.y, SRCCOPY);
    }
    void CopyTo(HDC target, POINT at) const
    {
        BitBlt(target, at.x, at.y, m_size.cx, m_size.cy, Dc(), 0, 0, SRCCOPY);
    }

private:
    SIZE m_size;
    UniqueBitmap m_memBitmap;
    UniqueDC m_memDC;
    ScopedSelection m_selection;
};

inline void FillWithColour(HDC dc, const RECT& area, COLORREF colour)
{
    FillRect(dc, &area, UniqueBrush(CreateSolidBrush(colour)).get());
}

/*
 * Paints a picture over a snapshot of the parent's pixels. SetImages loads the picture and fixes
 * the drawing size; until it has run, the static control paints itself as usual. The first
 * WM_PAINT afterwards copies what the parent shows behind the control into m_pBackDC. Painting
 * then composes that backdrop and the picture at the picture's own size and stretches the result
 * to the control.
 */
#include "widgets/png_static.h"

#include "widgets/my_image.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The picture sits one pixel to the left of the control's edge.
constexpr int kImageLeft = -1;

} // namespace

CPngStatic::CPngStatic() = default;
CPngStatic::~CPngStatic() = default;

void CPngStatic::SetImages(UINT normalId, UINT highDpiId)
{
    const HWND control = GetSafeHwnd();
    // Without SS_NOTIFY a static control doesn't tell its parent about clicks.
    SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) | SS_NOTIFY);
    const RECT place = RectInParent(control);
    m_nDrawWidth = Width(place);
    m_nDrawHeight = Height(place);
    m_pImage = std::make_unique<CMyImage>(IsHighDpiScale() ? highDpiId : normalId);
}

LRESULT CPngStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT || !m_pImage)
        return CStatic::WindowProc(message, wParam, lParam);
    OnPaint();
    return 0;
}

void CPngStatic::OnPaint()
{
    const HWND control = GetSafeHwnd();
    if (!m_pBackDC) {
        const RECT place = RectInParent(control);
        m_pBackDC.emplace(SIZE{m_nDrawWidth, m_nDrawHeight})
            .CopyFrom(CClientDC(GetParent(control)), {place.left, place.top});
    }

    // This comes before the early return so that a picture without width still validates the
    // update region; otherwise WM_PAINT would keep coming.
    const CPaintDC dc(control);
    const SIZE size{static_cast<LONG>(m_pImage->GetWidth()), static_cast<LONG>(m_pImage->GetHeight())};
    if (size.cx == 0) {
        m_pBackDC->CopyTo(dc, {});
        return;
    }

    const MemoryPicture composed(size);
    RenderImage(composed);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 0, 0, m_nDrawWidth, m_nDrawHeight, composed.Dc(), 0, 0, size.cx, size.cy, SRCCOPY);
}

void CPngStatic::RenderImage(const MemoryPicture& composed) const
{
    // The bitmap has the picture's size but the backdrop has the control's, so pixels that the
    // backdrop doesn't reach need a defined colour.
    FillWithColour(composed.Dc(), composed.Bounds(), kWhite);
    m_pBackDC->CopyTo(composed.Dc(), {});
    const SIZE size = composed.Size();
    Gdiplus::Graphics(composed.Dc())
        .DrawImage(m_pImage.get(), Gdiplus::Rect(kImageLeft, 0, size.cx, size.cy));
}

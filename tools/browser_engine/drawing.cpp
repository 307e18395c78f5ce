/*
 * Paints a laid-out page and its owner-drawn buttons. Both take their colours from the one stock
 * brush and their text from PaintText; the page goes through a bitmap in memory, a button straight
 * to its context.
 */
#include "browser_engine/drawing.h"

#include "framework/gdi.h"
#include "framework/handles.h"

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr int kFocusInset = 3;

// The brush belongs to the system and is not to be deleted. Its colour is that of the context, so
// the next call changes it: use the brush at once.
HBRUSH BrushOf(HDC context, COLORREF color)
{
    SetDCBrushColor(context, color);
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void PaintText(HDC context, const Drawing::Line& line, RECT area, UINT format)
{
    const ScopedSelection font(context, line.font);
    SetTextColor(context, line.color);
    SetBkMode(context, TRANSPARENT);
    DrawTextW(context, line.text.data(), line.text.size(), &area,
              format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

void PaintDrawing(HDC context, const RECT& area, const Drawing& drawing, int scroll)
{
    // Painted out of sight and then shown in one go, so that nothing flickers.
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Made for the screen's context, because a new memory context holds a monochrome bitmap. It is
    // declared before the buffer so that it is destroyed after it, as a bitmap cannot be deleted
    // while it is selected.
    const UniqueBitmap bitmap{CreateCompatibleBitmap(context, width, height)};
    const UniqueDC buffer{CreateCompatibleDC(context)};
    const HDC canvas = buffer.get();
    SelectObject(canvas, bitmap.get());

    // The part of the drawing in view, in the drawing's own coordinates. With the area's top at 40
    // and a scroll of 100 it begins at 140, and the origin set below puts a line at 150 on row 10
    // of the bitmap.
    RECT shown = area;
    OffsetRect(&shown, 0, scroll);
    SetWindowOrgEx(canvas, shown.left, shown.top, nullptr);
    FillRect(canvas, &shown, BrushOf(canvas, kPaper));
    for (const Drawing::Fill& fill : drawing.fills)
        FillRect(canvas, &fill.area, BrushOf(canvas, fill.color));
    for (const Drawing::Line& line : drawing.lines) {
        // Lines wholly above or below the view are skipped; one that is cut by its edge is still
        // painted.
        if (line.area.bottom > shown.top && line.area.top < shown.bottom)
            PaintText(canvas, line, line.area, DT_NOCLIP);
    }
    BitBlt(context, area.left, area.top, width, height, canvas, shown.left, shown.top, SRCCOPY);
}

void PaintButton(const DRAWITEMSTRUCT& item, const Drawing::Button& button)
{
    const bool pressed = item.itemState & ODS_SELECTED;
    // When pressed, the face takes the border's colour, so that the frame merges with it.
    FillRect(item.hDC, &item.rcItem, BrushOf(item.hDC, pressed ? button.border : button.face));
    FrameRect(item.hDC, &item.rcItem, BrushOf(item.hDC, button.border));
    // The text is placed in the button's own rectangle; the area in the label is not used.
    PaintText(item.hDC, button.label, item.rcItem, DT_CENTER | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        FrameRect(item.hDC, &focus, BrushOf(item.hDC, button.border));
    }
}

/*
 * Draws a static control's text as an underlined link and shows a hand cursor over it. The
 * constructor builds the scaled font once. The colour is chosen during painting, so a change of
 * the enabled state or of the contrast setting shows at the next repaint.
 */
#include "widgets/static_underline.h"

#include "framework/gdi.h"
#include "lang/fonts.h"
#include "widgets/app_dialog.h"

namespace {

constexpr int kFontHeight = -12;
constexpr COLORREF kLinkColour = RGB(92, 0, 250);
constexpr COLORREF kDisabledColour = RGB(128, 128, 128);

COLORREF TextColour(bool enabled)
{
    if (IsHighContrast())
        return GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    return enabled ? kLinkColour : kDisabledColour;
}

} // namespace

CStaticUnderline::CStaticUnderline()
{
    LOGFONTW font{.lfHeight = static_cast<LONG>(kFontHeight * ScreenScaleX()), .lfUnderline = TRUE};
    LangAdjustLogFont(font);
    m_font.reset(CreateFontIndirectW(&font));
}

LRESULT CStaticUnderline::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SETCURSOR:
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        // TRUE ends the cursor handling here; the base class would go on to set the class cursor.
        return TRUE;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CStaticUnderline::OnPaint()
{
    const HWND link = GetSafeHwnd();
    const CPaintDC dc(link);
    // Declared after the DC, so the font is deselected before the DC is released.
    const ScopedSelection font(dc, m_font.get());
    // Smoothed text gets bolder each time it is drawn over itself.
    FillDialogBackground(dc, *this);

    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColour(IsWindowEnabled(link)));
    const CString text = WindowText(link);
    RECT client = ClientRect();
    DrawTextW(dc, text, text.GetLength(), &client, DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS);
}

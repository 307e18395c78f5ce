/*
 * Gives dialogs one background brush, used both to fill the client area and to answer the colour
 * messages of controls, so that the two match. CAppDialog::WindowProc routes messages to the free
 * Dialog functions, which derived dialogs can also call directly. WM_PAINT goes to the virtual
 * OnPaint instead of the base class.
 */
#include "widgets/app_dialog.h"

#include "framework/gdi.h"
#include "lang/language.h"
#include "lang/translate.h"

#include <windowsx.h>

namespace {

bool IsKeyDown(const MSG& message, WPARAM key)
{
    return message.message == WM_KEYDOWN && message.wParam == key;
}

// A themed button has rounded corners, through which the brush of WM_CTLCOLORBTN shows.
bool IsColouredWithDialog(UINT message)
{
    return message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
}

} // namespace

bool IsHighContrast()
{
    // The call needs cbSize set beforehand. When it fails, the answer is false.
    HIGHCONTRASTW contrast{.cbSize = sizeof contrast};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
           && (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

HBRUSH DialogBackgroundBrush()
{
    return IsHighContrast() ? GetSysColorBrush(COLOR_BACKGROUND) : GetStockBrush(WHITE_BRUSH);
}

void FillDialogBackground(HDC dc, const CWnd& window)
{
    const RECT client = window.ClientRect();
    FillRect(dc, &client, DialogBackgroundBrush());
}

void DialogOnNcCreate(CWnd& dialog)
{
    if (LangIsArabic())
        dialog.AddExStyle(WS_EX_LAYOUTRTL);
}

HBRUSH DialogOnCtlColor(HDC dc)
{
    SetBkMode(dc, TRANSPARENT);
    return DialogBackgroundBrush();
}

void DialogOnPaint(const CWnd& dialog)
{
    // The temporary device context lives until the fill has returned.
    FillDialogBackground(CPaintDC(dialog.GetSafeHwnd()), dialog);
}

bool DialogPreTranslateNoEnter(const MSG& message)
{
    return IsKeyDown(message, VK_RETURN);
}

bool DialogPreTranslateNoEnterEscape(const MSG& message)
{
    return IsKeyDown(message, VK_RETURN) || IsKeyDown(message, VK_ESCAPE);
}

LRESULT CAppDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        OnPaint();
        return 0;
    }

    // The default handling runs first because a zero result from WM_NCCREATE refuses the window,
    // and only an accepted one is mirrored. For the colour messages its result is replaced by the
    // brush.
    const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
    if (message == WM_NCCREATE && result)
        DialogOnNcCreate(*this);
    else if (IsColouredWithDialog(message))
        return reinterpret_cast<LRESULT>(DialogOnCtlColor(reinterpret_cast<HDC>(wParam)));
    return result;
}

BOOL CAppDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    LangTranslateDialog(kLangSection, GetSafeHwnd(), TemplateId());
    // TRUE lets the system give the focus to the control it has chosen.
    return TRUE;
}

void CAppDialog::OnPaint()
{
    DialogOnPaint(*this);
}

/*
 * Prepares and paints a question dialog: setup takes the icon's place from a template control,
 * OnPaint draws the icon there, and Ask fills in controls that must already exist.
 */
#include "widgets/confirm_dlg.h"

#include "framework/application.h"
#include "framework/gdi.h"
#include "res/resource.h"

BOOL CConfirmDlg::OnInitDialog()
{
    CAppDialog::OnInitDialog();

    // The template's picture only marks the place: the icon keeps the system's size.
    const HWND picture = DlgItem(IDC_REMOVE_PICTURE);
    const RECT place = RectInParent(picture);
    // LoadIconW returns a shared icon, so it needs no destroying.
    m_hIcon = LoadIconW(AppInstance(), MAKEINTRESOURCEW(IDI_CONFIRM));
    m_rcIcon = RectAt(place.left, place.top, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    ShowWindow(picture, SW_HIDE);
    return TRUE;
}

void CConfirmDlg::OnPaint()
{
    const CPaintDC dc(GetSafeHwnd());
    // The background comes first, since it covers the whole client area, the icon's place
    // included.
    FillDialogBackground(dc, *this);
    DrawIconEx(dc, m_rcIcon.left, m_rcIcon.top, m_hIcon, Width(m_rcIcon), Height(m_rcIcon), 0, nullptr,
               DI_NORMAL);
}

void CConfirmDlg::Ask(const CString& question, bool withWarning)
{
    SetWindowTextW(DlgItem(IDC_REMOVE_QUESTION), question);
    ShowWindow(DlgItem(IDC_REMOVE_WARNING), withWarning ? SW_SHOW : SW_HIDE);
}

/*
 * Gives the edit box the dialog's background and keeps the typed name when the dialog is
 * confirmed.
 */
#include "widgets/new_folder_dlg.h"

#include "res/resource.h"

CNewFolderDlg::CNewFolderDlg() : CAppDialog(IDD_NEW_FOLDER) {}

LRESULT CNewFolderDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CAppDialog::WindowProc(message, wParam, lParam);
    if (message == WM_CTLCOLOREDIT)
        return reinterpret_cast<LRESULT>(DialogOnCtlColor(reinterpret_cast<HDC>(wParam)));
    return result;
}

void CNewFolderDlg::OnOK()
{
    // Read before the base call ends the dialog, while the edit box still exists.
    m_strName = WindowText(DlgItem(IDC_FOLDER_NAME));
    CAppDialog::OnOK();
}

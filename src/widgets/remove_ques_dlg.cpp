/*
 * Puts the folder name, which must be set before the dialog opens, into a question without
 * warning.
 */
#include "widgets/remove_ques_dlg.h"

#include "lang/strings.h"
#include "res/resource.h"

CRemoveQuesDlg::CRemoveQuesDlg() : CConfirmDlg(IDD_REMOVE_FOLDER) {}

BOOL CRemoveQuesDlg::OnInitDialog()
{
    CConfirmDlg::OnInitDialog();
    Ask(FormatLangString(IDS_ASK_REMOVE_FOLDER, m_strFolderName), /*withWarning=*/false);
    return TRUE;
}

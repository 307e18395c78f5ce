/*
 * Turns the mode and the file name, which must be set before the dialog opens, into the question
 * it asks; RemoveWithWarning is the one mode that adds the warning.
 */
#include "widgets/remove_file_dlg.h"

#include "lang/strings.h"
#include "res/resource.h"

CRemoveFileDlg::CRemoveFileDlg() : CConfirmDlg(IDD_REMOVE_FILE) {}

BOOL CRemoveFileDlg::OnInitDialog()
{
    CConfirmDlg::OnInitDialog();
    SetWindowTextW(GetSafeHwnd(), LoadLangString(IDS_APP_TITLE));
    const CString question = m_nMode == RemoveFileMode::EndReview
                                 ? LoadLangString(IDS_ASK_END_REVIEW)
                                 : FormatLangString(IDS_ASK_REMOVE_FILE, m_strFileName);
    Ask(question, m_nMode == RemoveFileMode::RemoveWithWarning);
    return TRUE;
}

/*
 * Finds the row of a table whose kind equals m_strKind and shows its caption and text. The kind,
 * and the folder name where the row uses one, must be set before the dialog opens. A further kind
 * needs a constant and a row, but no new branch.
 */
#include "widgets/tip_box.h"

#include "lang/strings.h"
#include "res/resource.h"

namespace {

struct Tip
{
    const wchar_t* kind;
    UINT caption;
    UINT text;
    // Set where the text has a place for m_strFolderName and so must go through FormatLangString.
    bool namesFolder = false;
};

constexpr Tip kTips[] = {
    {kTipChangeDeadline, IDS_CHANGE_DEADLINE, IDS_DEADLINE_CHANGED},
    {kTipAddReviewers, IDS_ADD_REVIEWERS, IDS_REVIEWERS_ADDED},
    {kTipExistFolder, IDS_APP_TITLE, IDS_FOLDER_EXISTS, true},
    {kTipFolderNameLength, IDS_APP_TITLE, IDS_FOLDER_NAME_LENGTH},
};

} // namespace

CDlgTipBox::CDlgTipBox() : CAppDialog(IDD_TIP_BOX) {}

BOOL CDlgTipBox::OnInitDialog()
{
    CAppDialog::OnInitDialog();

    CString caption;
    CString text;
    for (const Tip& tip : kTips) {
        if (m_strKind == tip.kind) {
            caption = LoadLangString(tip.caption);
            text = tip.namesFolder ? FormatLangString(tip.text, m_strFolderName) : LoadLangString(tip.text);
        }
    }
    SetWindowTextW(GetSafeHwnd(), caption);
    SetWindowTextW(DlgItem(IDC_TIP_TEXT), text);
    return TRUE;
}

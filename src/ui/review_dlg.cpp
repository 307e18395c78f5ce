/*
 * Runs the start page, whose two links lead to the groups of the tree. A click arrives as a
 * command id, is matched to a link and selects that group's node in the left pane, which is
 * reached through the right-hand view. The page itself keeps no state about the groups.
 */
#include "ui/review_dlg.h"

#include "env/app_state.h"
#include "res/resource.h"
#include "ui/left_tree_view.h"
#include "ui/right_list_view.h"

CReviewDlg::CReviewDlg(CRightListView& view) : CAppDialog(IDD_START_PAGE), m_view(view) {}

BOOL CReviewDlg::OnInitDialog()
{
    m_picture.SubclassDlgItem(IDC_START_PICTURE, GetSafeHwnd());
    m_linkSent.SubclassDlgItem(IDC_START_SENT_LINK, GetSafeHwnd());
    m_linkJoined.SubclassDlgItem(IDC_START_JOINED_LINK, GetSafeHwnd());
    CAppDialog::OnInitDialog();
    m_picture.SetImages(IDB_START_PAGE, IDB_START_PAGE_HIDPI);

    // The viewing edition has no Sent group, so Joined moves up a line.
    if (!CurrentApp().m_bHostIsEditor) {
        m_linkSent.Show(false);
        ShowWindow(DlgItem(IDC_START_LOWER_BULLET), SW_HIDE);
        // A hidden window keeps its rectangle, so the Sent link still gives the place to move to.
        m_linkJoined.Move(RectInParent(m_linkSent.GetSafeHwnd()));
    }
    return TRUE;
}

bool CReviewDlg::OnCommand(int id)
{
    // The pane is a pointer that may still be null; a link command is then reported as not
    // handled.
    CLeftTreeView* pane = m_view.m_pLeftView;
    if (pane && id == IDC_START_SENT_LINK)
        OnSentLink(*pane);
    else if (pane && id == IDC_START_JOINED_LINK)
        OnJoinedLink(*pane);
    else
        return false;
    return true;
}

void CReviewDlg::OnSentLink(CLeftTreeView& pane)
{
    pane.m_tree.SelectItem(pane.m_tree.m_hSentGroup);
    SetFocus(pane.GetSafeHwnd());
}

void CReviewDlg::OnJoinedLink(CLeftTreeView& pane)
{
    m_view.ShowNode(pane.m_tree.m_hJoinedGroup);
    pane.m_tree.SelectItem(pane.m_tree.m_hJoinedGroup);
    SetFocus(pane.GetSafeHwnd());
}

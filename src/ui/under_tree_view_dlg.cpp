/*
 * Runs a strip of two links that expand or collapse a tree held by reference, so the tree must
 * outlive the dialog. Clicks arrive as command identifiers in OnCommand, which passes them to the
 * matching handler and reports other identifiers as not handled. Each WM_SIZE lays the links out
 * again.
 */
#include "ui/under_tree_view_dlg.h"

#include "res/resource.h"
#include "ui/tree_ctrl_ex.h"

CUnderTreeViewDlg::CUnderTreeViewDlg(CTreeCtrlEx& tree) : CAppDialog(IDD_TREE_STRIP), m_tree(tree) {}

LRESULT CUnderTreeViewDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SIZE)
        OnSize();
    return CAppDialog::WindowProc(message, wParam, lParam);
}

BOOL CUnderTreeViewDlg::OnInitDialog()
{
    m_expandAll.SubclassDlgItem(IDC_EXPAND_ALL, GetSafeHwnd());
    m_collapseAll.SubclassDlgItem(IDC_COLLAPSE_ALL, GetSafeHwnd());
    // Lets the Tab key reach the links when the strip is a child of another dialog.
    AddExStyle(WS_EX_CONTROLPARENT);
    return CAppDialog::OnInitDialog();
}

bool CUnderTreeViewDlg::OnCommand(int id)
{
    if (id == IDC_EXPAND_ALL)
        OnExpandAll();
    else if (id == IDC_COLLAPSE_ALL)
        OnCollapseAll();
    return id == IDC_EXPAND_ALL || id == IDC_COLLAPSE_ALL;
}

void CUnderTreeViewDlg::OnExpandAll()
{
    m_tree.ExpandAll();
}

// The folders inside the groups stay as they are.
void CUnderTreeViewDlg::OnCollapseAll()
{
    const HTREEITEM root = m_tree.m_hRoot;
    if (!root)
        return;
    // With the root selected, no collapse below can hide the selected item, which would make the
    // control move the selection itself.
    m_tree.SelectItem(root);
    for (const HTREEITEM group : m_tree.GetChildren(root))
        m_tree.Expand(group, TVE_COLLAPSE);
    m_tree.Expand(root, TVE_COLLAPSE);
}

void CUnderTreeViewDlg::OnSize()
{
    constexpr int kMargin = 5;
    int left = kMargin;
    for (CStaticUnderline* link : {&m_expandAll, &m_collapseAll}) {
        const RECT size = link->ClientRect();
        link->Move(RectAt(left, kMargin, Width(size), Height(size)));
        // After a first link 60 pixels wide, the second starts at 5 + 60 + 5 = 70.
        left += Width(size) + kMargin;
    }
}

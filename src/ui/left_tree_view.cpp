#include "ui/left_tree_view.h"

#include "framework/gdi.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "ui/tree_images.h"

CLeftTreeView::CLeftTreeView() : CFormView(IDD_LEFT_PANE), m_tree(*this), m_strip(m_tree) {}

void CLeftTreeView::SelectByKey(const CString& key)
{
    HTREEITEM item = nullptr;
    if (key.IsEmpty() || key == LoadLangString(IDS_ROOT_KEY))
        item = m_tree.m_hRoot;
    else if (key == LoadLangString(IDS_SENT_GROUP))
        item = m_tree.m_hSentGroup;
    else if (key == LoadLangString(IDS_JOINED_GROUP))
        item = m_tree.m_hJoinedGroup;
    else if (key == LoadLangString(IDS_SERVER_STATUS_KEY))
        return; // The host may ask for this node, but the tree has none.
    else
        item = m_tree.FindReview(key);
    m_tree.SelectItem(item ? item : m_tree.m_hRoot);
}

CString CLeftTreeView::GetSelectedKey() const
{
    const TreeItemData* selected = m_tree.NodeOf(m_tree.GetSelectedItem());
    return selected ? selected->reviewID : CString();
}

LRESULT CLeftTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE && !OnCreate())
        return -1;
    if (message == WM_SIZE)
        OnSize();
    return CFormView::WindowProc(message, wParam, lParam);
}

bool CLeftTreeView::OnCreate()
{
    m_strip.Create(GetSafeHwnd());
    m_strip.Show(true);

    constexpr DWORD kTreeStyle = WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT
                                 | TVS_SHOWSELALWAYS | TVS_TRACKSELECT;
    if (!m_tree.CreateChild(WC_TREEVIEWW, kTreeStyle, {}, GetSafeHwnd(), IDC_TREE))
        return false;
    m_imageList = CreateImageList();
    TreeView_SetImageList(m_tree.GetSafeHwnd(), m_imageList.get(), TVSIL_NORMAL);
    AddExStyle(WS_EX_CONTROLPARENT);
    return true;
}

void CLeftTreeView::OnSize()
{
    constexpr int kStripHeight = 25;
    const RECT client = ClientRect();
    const int stripTop = client.bottom - static_cast<int>(kStripHeight * ScreenScaleY());
    m_tree.Move({0, 0, client.right, stripTop});
    m_strip.Move({0, stripTop, client.right, client.bottom});
}

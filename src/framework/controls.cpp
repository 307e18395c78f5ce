#include "framework/controls.h"

namespace {

// The controls take their texts through pointers that are not const, though they only read them.
wchar_t* TextArgument(const CString& text)
{
    return const_cast<wchar_t*>(text.GetString());
}

} // namespace

void CListCtrl::AddExtendedListStyle(DWORD style)
{
    ListView_SetExtendedListViewStyleEx(GetSafeHwnd(), style, style);
}

void CListCtrl::InsertColumn(int column, const CString& title, int format, int width)
{
    const LVCOLUMNW description{.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT,
                                .fmt = format,
                                .cx = width,
                                .pszText = TextArgument(title)};
    ListView_InsertColumn(GetSafeHwnd(), column, &description);
}

void CListCtrl::SetColumnWidth(int column, int width)
{
    ListView_SetColumnWidth(GetSafeHwnd(), column, width);
}

void CListCtrl::DeleteAllItems()
{
    ListView_DeleteAllItems(GetSafeHwnd());
}

void CListCtrl::InsertItem(int row)
{
    const LVITEMW item{.iItem = row};
    ListView_InsertItem(GetSafeHwnd(), &item);
}

void CListCtrl::SetItemText(int row, int column, const CString& text)
{
    ListView_SetItemText(GetSafeHwnd(), row, column, TextArgument(text));
}

void CListCtrl::SelectItem(int row)
{
    ListView_SetItemState(GetSafeHwnd(), row, LVIS_SELECTED, LVIS_SELECTED);
}

void CListCtrl::SetRedraw(bool redraw)
{
    SendMessageW(GetSafeHwnd(), WM_SETREDRAW, redraw, 0);
    if (redraw)
        RedrawWindow(GetSafeHwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

HTREEITEM CTreeCtrl::InsertItem(HTREEITEM parent, HTREEITEM after, const CString& label, int image,
                                void* data)
{
    TVINSERTSTRUCTW insertion{.hParent = parent, .hInsertAfter = after};
    insertion.item = {.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN | TVIF_PARAM,
                      .pszText = TextArgument(label),
                      .iImage = image,
                      .iSelectedImage = image,
                      .lParam = reinterpret_cast<LPARAM>(data)};
    return TreeView_InsertItem(GetSafeHwnd(), &insertion);
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    return item && TreeView_DeleteItem(GetSafeHwnd(), item);
}

void CTreeCtrl::DeleteAllItems()
{
    TreeView_DeleteAllItems(GetSafeHwnd());
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? TreeView_GetParent(GetSafeHwnd(), item) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return item ? TreeView_GetChild(GetSafeHwnd(), item) : nullptr;
}

std::vector<HTREEITEM> CTreeCtrl::GetChildren(HTREEITEM item) const
{
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = GetChildItem(item); child; child = TreeView_GetNextSibling(GetSafeHwnd(), child))
        children.push_back(child);
    return children;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    return TreeView_GetSelection(GetSafeHwnd());
}

void CTreeCtrl::SelectItem(HTREEITEM item)
{
    TreeView_SelectItem(GetSafeHwnd(), item);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    wchar_t label[MAX_PATH + 1] = {};
    TVITEMW query{.mask = TVIF_TEXT, .hItem = item, .pszText = label, .cchTextMax = MAX_PATH};
    return item && TreeView_GetItem(GetSafeHwnd(), &query) ? query.pszText : L"";
}

int CTreeCtrl::GetItemImage(HTREEITEM item) const
{
    return Query(item, TVIF_IMAGE).iImage;
}

void CTreeCtrl::SetItemImage(HTREEITEM item, int image)
{
    Change(
        {.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE, .hItem = item, .iImage = image, .iSelectedImage = image});
}

void* CTreeCtrl::GetItemData(HTREEITEM item) const
{
    return reinterpret_cast<void*>(Query(item, TVIF_PARAM).lParam);
}

bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return Query(item, TVIF_CHILDREN).cChildren != 0;
}

void CTreeCtrl::SetItemHasChildren(HTREEITEM item, bool hasChildren)
{
    Change({.mask = TVIF_CHILDREN, .hItem = item, .cChildren = hasChildren});
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const
{
    return Query(item, TVIF_STATE).state & TVIS_EXPANDED;
}

void CTreeCtrl::Expand(HTREEITEM item, UINT action)
{
    TreeView_Expand(GetSafeHwnd(), item, action);
}

CTreeCtrl::Hit CTreeCtrl::HitTest(POINT point) const
{
    TVHITTESTINFO test{.pt = point};
    const HTREEITEM item = TreeView_HitTest(GetSafeHwnd(), &test);
    return {item, test.flags};
}

RECT CTreeCtrl::GetLabelRect(HTREEITEM item) const
{
    // The message takes the item in the memory that receives the rectangle.
    union
    {
        RECT label;
        HTREEITEM item;
    } argument{};
    argument.item = item;
    return SendMessageW(GetSafeHwnd(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&argument))
               ? argument.label
               : RECT{};
}

TVITEMW CTreeCtrl::Query(HTREEITEM item, UINT mask) const
{
    TVITEMW query{.mask = mask, .hItem = item, .stateMask = TVIS_EXPANDED};
    if (item)
        TreeView_GetItem(GetSafeHwnd(), &query);
    return query;
}

void CTreeCtrl::Change(const TVITEMW& item)
{
    if (item.hItem)
        TreeView_SetItem(GetSafeHwnd(), &item);
}

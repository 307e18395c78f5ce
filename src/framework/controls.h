#pragma once

#include "framework/handles.h"
#include "framework/window.h"

#include <commctrl.h>

#include <vector>

// Thin wrappers of the system's controls, with only the operations that the program uses.

class CStatic : public CWnd
{
public:
    bool Create(DWORD style, const RECT& place, HWND parent, UINT id)
    {
        return CreateChild(WC_STATICW, style, place, parent, id);
    }
};

// A list in report view.
class CListCtrl : public CWnd
{
public:
    void AddExtendedListStyle(DWORD style);
    void InsertColumn(int column, const CString& title, int format, int width);
    void SetColumnWidth(int column, int width);

    void DeleteAllItems();
    void InsertItem(int row);
    void SetItemText(int row, int column, const CString& text);
    void SelectItem(int row);
    // Spares the work of laying the list out anew for each of many changes.
    void SetRedraw(bool redraw);
};

class CTreeCtrl : public CWnd
{
public:
    struct Hit
    {
        HTREEITEM item;
        UINT flags; // TVHT_...
    };

    // `image` serves for the selected state too.
    HTREEITEM InsertItem(HTREEITEM parent, HTREEITEM after, const CString& label, int image, void* data);
    bool DeleteItem(HTREEITEM item);
    void DeleteAllItems();

    HTREEITEM GetParentItem(HTREEITEM item) const;
    // These two find nothing below a null item.
    HTREEITEM GetChildItem(HTREEITEM item) const;
    std::vector<HTREEITEM> GetChildren(HTREEITEM item) const;

    HTREEITEM GetSelectedItem() const;
    void SelectItem(HTREEITEM item);

    CString GetItemText(HTREEITEM item) const;
    int GetItemImage(HTREEITEM item) const;
    void SetItemImage(HTREEITEM item, int image);
    void* GetItemData(HTREEITEM item) const;

    // The flag that gives an item its expand button.
    bool ItemHasChildren(HTREEITEM item) const;
    void SetItemHasChildren(HTREEITEM item, bool hasChildren);
    bool IsExpanded(HTREEITEM item) const;
    // `action` is TVE_EXPAND or TVE_COLLAPSE.
    void Expand(HTREEITEM item, UINT action);

    Hit HitTest(POINT point) const;
    RECT GetLabelRect(HTREEITEM item) const;

private:
    TVITEMW Query(HTREEITEM item, UINT mask) const;
    void Change(const TVITEMW& item);
};

namespace closers {

struct ImageList
{
    void operator()(HIMAGELIST images) const { ImageList_Destroy(images); }
};

} // namespace closers

using CImageList = UniqueResource<HIMAGELIST, closers::ImageList>;

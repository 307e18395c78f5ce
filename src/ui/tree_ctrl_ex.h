#pragma once

#include "framework/controls.h"
#include "framework/tool_tip.h"
#include "ui/removal_batches.h"
#include "ui/tree_item_data.h"

#include <memory>
#include <unordered_map>

class CLeftTreeView;

// Posted to the tree when the selection has changed; wParam is the item.
constexpr UINT WM_USER_SHOW_NODE = WM_USER + 50;

// The navigation tree: the root, the Sent and Joined groups, the user's folders in each group, and the
// reviews. A reload replaces every item, and can happen whenever messages are dispatched, so no item and
// no record may be kept across a menu or a dialog.
//
// The nodes are in tree_ctrl_ex.cpp, the context menus in tree_commands.cpp and the folders in
// tree_folders.cpp.
class CTreeCtrlEx : public CTreeCtrl
{
public:
    explicit CTreeCtrlEx(CLeftTreeView& pane);

    // Replaces all nodes.
    void Fill(const ReviewStatusList& reviews);

    // Null for a null item. Every item has a record.
    TreeItemData* NodeOf(HTREEITEM item) const { return static_cast<TreeItemData*>(GetItemData(item)); }
    // The reviews in a group or folder, those in its folders included, in the order shown.
    std::vector<HTREEITEM> ReviewsBelow(HTREEITEM item) const;
    // The item of a review in a group or folder, or null.
    HTREEITEM FindItem(HTREEITEM below, const CString& reviewID) const;
    // The same in both groups.
    HTREEITEM FindReview(const CString& reviewID) const;

    void DeleteNode(HTREEITEM item);
    void ExpandAll() { ExpandBranch(m_hRoot); }

    // Goes on telling the host of the reviews of a removed folder, if any are left.
    void SendNextRemoval();

    HTREEITEM m_hRoot = nullptr;
    // The viewing edition has none.
    HTREEITEM m_hSentGroup = nullptr;
    HTREEITEM m_hJoinedGroup = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnReflectedNotify(NMHDR& notification) override;
    std::optional<LRESULT> OnNotify(NMHDR& notification) override;

private:
    HTREEITEM InsertNode(HTREEITEM parent, HTREEITEM after, const CString& label, int image,
                         TreeItemData node);
    HTREEITEM InsertGroup(TreeNodeType type, UINT labelId, int image);
    void InsertReviewNodes(const std::vector<TreeItemData>& reviews, HTREEITEM parent, const CString& folder);
    void UpdateChildFlag(HTREEITEM item);
    void ExpandBranch(HTREEITEM item);
    HTREEITEM Group(bool sent) const { return sent ? m_hSentGroup : m_hJoinedGroup; }
    // The item that now stands for the same thing as a copy of a record, or null.
    HTREEITEM FindAgain(const TreeItemData& node) const;

    void OnCreate();
    void OnSelChanged(HTREEITEM item) const;
    void OnShowNode(HTREEITEM item) const;
    void OnDeleteItem(HTREEITEM item, std::unique_ptr<TreeItemData> node);
    // True when the control's own handling is to be skipped.
    bool OnLButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnLButtonUp(POINT point);
    std::optional<CToolTipCtrl::Tool> OnToolHitTest(POINT point) const;
    void OnNeedToolTipText(NMHDR& request) const;

    void OnRButtonDown(POINT point);
    void ShowContextMenu(POINT point, HTREEITEM item);
    void OnContextCommand(UINT command, HTREEITEM item, const CStringArray& folders);
    void RemoveReview(HTREEITEM item);
    void CreatePdfFromDetails(const CString& reviewID);

    CStringArray& Folders(bool sent) { return sent ? m_arrSentFolders : m_arrJoinedFolders; }
    void LoadFolderList(bool sent, const std::vector<TreeItemData>& reviews);
    HTREEITEM InsertFolderNode(const CString& name, bool sent, HTREEITEM after);
    HTREEITEM FindFolder(const CString& name, bool sent) const;
    HTREEITEM FolderInsertPosition(const CString& name, bool sent);
    void CreateNewFolder(bool sent);
    void RemoveFolder(HTREEITEM item);
    // An empty name means the top level of the review's group.
    void SendToFolder(HTREEITEM item, const CString& folder);
    HTREEITEM CopyNode(const CString& folder, HTREEITEM item, HTREEITEM parent, HTREEITEM after);

    CLeftTreeView& m_pane;
    UniqueFont m_font;
    CToolTipCtrl m_toolTip;
    // By review id. Every finished check looks its review up, and a walk costs messages for every node.
    std::unordered_map<CString, HTREEITEM> m_reviewItems;

    // A press on a label selects nothing until the mouse moves or is released.
    RECT m_rcPressed{};
    bool m_bPressed = false;
    HTREEITEM m_hHoverItem = nullptr;

    // Sorted by FolderNameLess.
    CStringArray m_arrSentFolders;
    CStringArray m_arrJoinedFolders;
    RemovalBatches m_removals;
};

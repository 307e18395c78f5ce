/*
 * Turns the list of review statuses into a tree of groups, folders and reviews, each item tied to
 * a heap record whose pointer is the item's data. InsertNode hands that record to the control and
 * OnDeleteItem takes it back, and the same pair keeps m_reviewItems in step, so a lookup by review
 * id needs no walk. A new selection is not acted on at once: OnSelChanged posts a message to the
 * control itself, and OnShowNode then passes the item to the right view.
 */
#include "ui/tree_ctrl_ex.h"

#include "env/app_state.h"
#include "framework/gdi.h"
#include "lang/fonts.h"
#include "lang/strings.h"
#include "res/resource.h"
#include "ui/folder_store.h"
#include "ui/left_tree_view.h"
#include "ui/review_texts.h"
#include "ui/right_list_view.h"
#include "ui/tree_images.h"

#include <algorithm>
#include <memory>

CTreeCtrlEx::CTreeCtrlEx(CLeftTreeView& pane) : m_pane(pane)
{
    // A negative height asks GDI for character height without internal leading. At a scale of 1.5
    // it becomes -18.
    constexpr int kFontHeight = -12;
    LOGFONTW font{.lfHeight = static_cast<LONG>(kFontHeight * ScreenScaleX())};
    LangAdjustLogFont(font);
    m_font.reset(CreateFontIndirectW(&font));
}

void CTreeCtrlEx::Fill(const ReviewStatusList& reviews)
{
    // Both lists are ready before the old tree is touched. Records that yield no node are left
    // out.
    std::vector<TreeItemData> sentReviews;
    std::vector<TreeItemData> joinedReviews;
    for (const ReviewStatusRecord& review : reviews) {
        if (std::optional<TreeItemData> node = MakeReviewNode(review))
            (IsOnSentSide(*node) ? sentReviews : joinedReviews).push_back(std::move(*node));
    }

    // Clearing the selection first keeps the control from moving it from item to item while they
    // are deleted. OnSelChanged ignores the null item this reports.
    SelectItem(nullptr);
    DeleteAllItems();
    m_hRoot = InsertNode(TVI_ROOT, TVI_LAST, LoadLangString(IDS_ROOT_LABEL), ImageRoot,
                         {.nodeType = NodeRoot, .reviewID = LoadLangString(IDS_ROOT_KEY)});
    // When this group is not made, the loop below skips the Sent side. No review is lost by that,
    // since IsSentByUser then files them all as joined.
    if (CurrentApp().m_bHostIsEditor)
        m_hSentGroup = InsertGroup(NodeSentGroup, IDS_SENT_GROUP, ImageSentGroup);
    m_hJoinedGroup = InsertGroup(NodeJoinedGroup, IDS_JOINED_GROUP, ImageJoinedGroup);
    UpdateChildFlag(m_hRoot);

    for (const bool sent : {true, false}) {
        if (!Group(sent))
            continue;
        const std::vector<TreeItemData>& ofGroup = sent ? sentReviews : joinedReviews;
        // Folders go in before the loose reviews and so stand above them. Inserting the loose
        // reviews then sets the group's child flag, with the folders already in place.
        LoadFolderList(sent, ofGroup);
        InsertReviewNodes(ofGroup, Group(sent), CString());
    }
    ExpandAll();
}

HTREEITEM CTreeCtrlEx::InsertNode(HTREEITEM parent, HTREEITEM after, const CString& label, int image,
                                  TreeItemData node)
{
    auto record = std::make_unique<TreeItemData>(std::move(node));
    // The unique_ptr still owns the record here, so a failed insertion frees it on return.
    const HTREEITEM item = InsertItem(parent, after, label, image, record.get());
    if (!item)
        return nullptr;
    // From here on TVN_DELETEITEM frees the record.
    const TreeItemData& inserted = *record.release();
    if (IsReview(inserted.nodeType))
        m_reviewItems[inserted.reviewID] = item;
    return item;
}

HTREEITEM CTreeCtrlEx::InsertGroup(TreeNodeType type, UINT labelId, int image)
{
    const CString label = LoadLangString(labelId);
    return InsertNode(m_hRoot, TVI_LAST, label, image, {.nodeType = type, .reviewID = label});
}

// An empty folder name picks the reviews filed nowhere. Each node gets its own copy of the record,
// so the list need not outlive the call.
void CTreeCtrlEx::InsertReviewNodes(const std::vector<TreeItemData>& reviews, HTREEITEM parent,
                                    const CString& folder)
{
    for (const TreeItemData& review : reviews) {
        // A folder whose name is all blanks is no place that the host can keep.
        const bool inFolder = folder.IsEmpty()
                                  ? review.folder.IsEmpty()
                                  : !review.folder.IsEmpty() && FolderNamesEqual(review.folder, folder);
        if (inFolder) {
            const TreeImage image = ReviewImage(review.pathName, review.deadlineState == DeadlinePassed);
            InsertNode(parent, TVI_LAST, review.fileName, image, review);
        }
    }
    UpdateChildFlag(parent);
}

// Descends into folders in place: a folder with A and B, followed by a loose C, gives A, B, C.
std::vector<HTREEITEM> CTreeCtrlEx::ReviewsBelow(HTREEITEM item) const
{
    std::vector<HTREEITEM> reviews;
    for (const HTREEITEM child : GetChildren(item)) {
        if (IsReview(NodeOf(child)->nodeType)) {
            reviews.push_back(child);
        } else {
            const std::vector<HTREEITEM> inside = ReviewsBelow(child);
            reviews.insert(reviews.end(), inside.begin(), inside.end());
        }
    }
    return reviews;
}

// Looks the review up by id and climbs its parents instead of walking down the branch. The climb
// starts at the parent, so an item is not found below itself.
HTREEITEM CTreeCtrlEx::FindItem(HTREEITEM below, const CString& reviewID) const
{
    const HTREEITEM item = FindReview(reviewID);
    for (HTREEITEM above = GetParentItem(item); above; above = GetParentItem(above)) {
        if (above == below)
            return item;
    }
    return nullptr;
}

HTREEITEM CTreeCtrlEx::FindReview(const CString& reviewID) const
{
    const auto found = m_reviewItems.find(reviewID);
    return found == m_reviewItems.end() ? nullptr : found->second;
}

// For a caller that copied a record before a dialog, as RemoveFolder does, because its handle may
// be stale afterwards. Reviews are matched by id, folders by name and side, groups by side alone.
HTREEITEM CTreeCtrlEx::FindAgain(const TreeItemData& node) const
{
    if (IsReview(node.nodeType))
        return FindReview(node.reviewID);
    if (node.nodeType == NodeFolder)
        return FindFolder(node.folder, IsOnSentSide(node));
    return node.nodeType == NodeRoot ? m_hRoot : Group(IsOnSentSide(node));
}

void CTreeCtrlEx::DeleteNode(HTREEITEM item)
{
    // The parent must be read first, as the item's handle is invalid after the deletion.
    const HTREEITEM parent = GetParentItem(item);
    if (DeleteItem(item))
        UpdateChildFlag(parent);
}

// ExpandBranch goes by this flag, so set it after children are added or removed and before the
// branch is expanded.
void CTreeCtrlEx::UpdateChildFlag(HTREEITEM item)
{
    SetItemHasChildren(item, GetChildItem(item) != nullptr);
}

void CTreeCtrlEx::ExpandBranch(HTREEITEM item)
{
    if (!ItemHasChildren(item))
        return;
    Expand(item, TVE_EXPAND);
    for (const HTREEITEM child : GetChildren(item))
        ExpandBranch(child);
}

LRESULT CTreeCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT mouse = MousePoint(lParam);
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
        m_toolTip.Follow({GetSafeHwnd(), message, wParam, lParam}, OnToolHitTest(mouse));

    switch (message) {
    case WM_CREATE: {
        // The control must finish its own creation before it takes the font and row height that
        // OnCreate sends.
        const LRESULT result = CTreeCtrl::WindowProc(message, wParam, lParam);
        OnCreate();
        return result;
    }
    case WM_LBUTTONDOWN:
        if (OnLButtonDown(mouse))
            return 0;
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(mouse);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(mouse);
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(mouse);
        return 0;
    case WM_USER_SHOW_NODE:
        OnShowNode(reinterpret_cast<HTREEITEM>(wParam));
        return 0;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

std::optional<LRESULT> CTreeCtrlEx::OnReflectedNotify(NMHDR& notification)
{
    const auto& change = reinterpret_cast<const NMTREEVIEWW&>(notification);
    switch (notification.code) {
    case TVN_SELCHANGEDW:
        OnSelChanged(change.itemNew.hItem);
        return 0;
    case TVN_DELETEITEMW:
        // The control only stored the pointer. Ownership returns here, and the record is freed
        // when OnDeleteItem ends.
        OnDeleteItem(change.itemOld.hItem,
                     std::unique_ptr<TreeItemData>(reinterpret_cast<TreeItemData*>(change.itemOld.lParam)));
        return 0;
    }
    return std::nullopt;
}

std::optional<LRESULT> CTreeCtrlEx::OnNotify(NMHDR& notification)
{
    if (notification.code != TTN_NEEDTEXTW && notification.code != TTN_NEEDTEXTA)
        return std::nullopt;
    OnNeedToolTipText(notification);
    return 0;
}

void CTreeCtrlEx::OnSelChanged(HTREEITEM item) const
{
    if (item)
        PostMessageW(GetSafeHwnd(), WM_USER_SHOW_NODE, reinterpret_cast<WPARAM>(item), 0);
}

void CTreeCtrlEx::OnShowNode(HTREEITEM item) const
{
    if (m_pane.m_pRightView)
        m_pane.m_pRightView->ShowNodeIfSelected(item);
}

void CTreeCtrlEx::OnCreate()
{
    constexpr int kItemHeight = 20;
    SendMessageW(GetSafeHwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    TreeView_SetItemHeight(GetSafeHwnd(), static_cast<int>(kItemHeight * ScreenScaleY()));
}

void CTreeCtrlEx::OnDeleteItem(HTREEITEM item, std::unique_ptr<TreeItemData> node)
{
    m_toolTip.Forget();
    // A review that moves to another folder has its new item before the old one goes.
    if (FindReview(node->reviewID) == item)
        m_reviewItems.erase(node->reviewID);
}

// A press on empty space is swallowed, one beside a label, such as on the expand button, is left
// to the control, and one on a label is only remembered.
bool CTreeCtrlEx::OnLButtonDown(POINT point)
{
    const HTREEITEM item = HitTest(point).item;
    if (!item)
        return true;
    const RECT label = GetLabelRect(item);
    if (!PtInRect(&label, point))
        return false;
    m_rcPressed = label;
    m_bPressed = true;
    return true;
}

void CTreeCtrlEx::OnMouseMove(POINT point)
{
    const HTREEITEM item = HitTest(point).item;
    // Once m_hHoverItem is set, further moves select nothing until OnLButtonUp clears it, so
    // dragging across rows keeps the first item.
    if (item && m_bPressed && !m_hHoverItem) {
        m_hHoverItem = item;
        SelectItem(item);
    }
}

void CTreeCtrlEx::OnLButtonUp(POINT point)
{
    const HTREEITEM item = HitTest(point).item;
    if (!item || IsRectEmpty(&m_rcPressed))
        return;
    // The label's rectangle stands in for the pressed item, so a release on another label, or
    // after the row has moved, selects nothing.
    if (const RECT label = GetLabelRect(item); !EqualRect(&label, &m_rcPressed))
        return;
    SelectItem(item);
    m_bPressed = false;
    m_hHoverItem = nullptr;
}

std::optional<CToolTipCtrl::Tool> CTreeCtrlEx::OnToolHitTest(POINT point) const
{
    const Hit hit = HitTest(point);
    if (!hit.item || !(hit.flags & TVHT_ONITEMLABEL))
        return std::nullopt;
    // The item handle serves as the tool's id and comes back as idFrom in OnNeedToolTipText.
    return CToolTipCtrl::Tool{reinterpret_cast<UINT_PTR>(hit.item), GetLabelRect(hit.item)};
}

void CTreeCtrlEx::OnNeedToolTipText(NMHDR& request) const
{
    // The control has a tip of its own for the whole window, which would cover ours.
    if (request.idFrom == reinterpret_cast<UINT_PTR>(GetSafeHwnd()))
        return;

    const auto item = reinterpret_cast<HTREEITEM>(request.idFrom);
    const HTREEITEM parent = GetParentItem(item);
    // The root has no parent, and without the null check it would match a missing Sent group,
    // whose handle is null too.
    const bool directlyInGroup = parent && (parent == m_hSentGroup || parent == m_hJoinedGroup);
    const CString text = NodeToolTip(*NodeOf(item), GetItemText(item), directlyInGroup);

    if (request.code == TTN_NEEDTEXTW) {
        auto& wide = reinterpret_cast<NMTTDISPINFOW&>(request);
        lstrcpynW(wide.szText, text, std::size(wide.szText));
    } else {
        auto& narrow = reinterpret_cast<NMTTDISPINFOA&>(request);
        // Given an explicit length, WideCharToMultiByte writes no terminator, so the cleared
        // buffer and the byte held back supply it.
        std::ranges::fill(narrow.szText, '\0');
        WideCharToMultiByte(CP_THREAD_ACP, 0, text, text.GetLength(), narrow.szText, sizeof narrow.szText - 1,
                            nullptr, nullptr);
    }
}

// The user's folders in the tree. Which folder a review is in, the host records in its sync data.

#include "ui/tree_ctrl_ex.h"

#include "env/host_environment.h"
#include "hostlink/host_commands.h"
#include "tracking/review_info.h"
#include "ui/folder_store.h"
#include "ui/tree_images.h"
#include "widgets/new_folder_dlg.h"
#include "widgets/remove_ques_dlg.h"
#include "widgets/tip_box.h"

#include <algorithm>

namespace {

constexpr int kMaxFolderNameLength = 15;

void ShowTip(const CString& kind, const CString& folderName)
{
    CDlgTipBox tip;
    tip.m_strKind = kind;
    tip.m_strFolderName = folderName;
    tip.DoModal();
}

// Asks until the user gives a name that can be used, or gives up.
std::optional<CString> AskForFolderName(const CStringArray& existing)
{
    for (;;) {
        CNewFolderDlg dialog;
        if (dialog.DoModal() != IDOK)
            return std::nullopt;

        const CString& name = dialog.m_strName;
        if (name.IsEmpty() || name.GetLength() > kMaxFolderNameLength)
            ShowTip(kTipFolderNameLength, name);
        else if (HasFolderName(existing, name))
            ShowTip(kTipExistFolder, name);
        else
            return name;
    }
}

// The host may number its reviews anew at any time, and each node took its number when it was last
// refreshed. So the numbers that decide a place are those of one reading, and the nodes keep them. A
// review that the file no longer holds, or a file that cannot be read, leaves a node's number as it is.
void TakeHostIndexes(const std::vector<TreeItemData*>& reviews)
{
    CReviewInfo host;
    host.SetDataFolder(GetCollabDataFolder());
    if (!host.ReadCollabSyncData())
        return;
    for (TreeItemData* review : reviews) {
        if (const std::optional<SyncDataItem> entry = host.syncItems.FindSyncItem(review->reviewID))
            review->index = entry->index;
    }
}

} // namespace

void CTreeCtrlEx::LoadFolderList(bool sent, const std::vector<TreeItemData>& reviews)
{
    CStringArray& names = Folders(sent);
    names = ReadFoldersFromRegistry(sent);
    for (const TreeItemData& review : reviews) {
        if (!review.folder.IsEmpty() && !HasFolderName(names, review.folder)) {
            names.push_back(review.folder);
            AddFolderToRegistry(review.folder, sent);
        }
    }
    std::ranges::sort(names, FolderNameLess);

    for (const CString& name : names)
        InsertReviewNodes(reviews, InsertFolderNode(name, sent, TVI_LAST), name);
}

HTREEITEM CTreeCtrlEx::InsertFolderNode(const CString& name, bool sent, HTREEITEM after)
{
    return InsertNode(Group(sent), after, name, ImageFolder,
                      {.nodeType = NodeFolder, .folder = name, .isInitiator = sent});
}

HTREEITEM CTreeCtrlEx::FindFolder(const CString& name, bool sent) const
{
    for (const HTREEITEM child : GetChildren(Group(sent))) {
        const TreeItemData& node = *NodeOf(child);
        if (node.nodeType == NodeFolder && FolderNamesEqual(node.folder, name))
            return child;
    }
    return nullptr;
}

HTREEITEM CTreeCtrlEx::FolderInsertPosition(const CString& name, bool sent)
{
    const CStringArray& names = Folders(sent);
    const auto place = FindFolderName(names, name);
    return place == names.begin() ? TVI_FIRST : FindFolder(*std::prev(place), sent);
}

void CTreeCtrlEx::CreateNewFolder(bool sent)
{
    CStringArray& names = Folders(sent);
    const std::optional<CString> name = AskForFolderName(names);
    if (!name)
        return;

    names.push_back(*name);
    std::ranges::sort(names, FolderNameLess);
    AddFolderToRegistry(*name, sent);
    InsertFolderNode(*name, sent, FolderInsertPosition(*name, sent));
    UpdateChildFlag(Group(sent));
    ExpandBranch(Group(sent));
}

void CTreeCtrlEx::RemoveFolder(HTREEITEM item)
{
    const TreeItemData folder = *NodeOf(item);
    CRemoveQuesDlg question;
    question.m_strFolderName = folder.folder;
    if (question.DoModal() != IDOK)
        return;
    item = FindAgain(folder);
    if (!item)
        return;

    const bool sent = IsOnSentSide(folder);
    std::erase_if(Folders(sent), [&](const CString& name) { return FolderNamesEqual(name, folder.folder); });
    for (const HTREEITEM review : ReviewsBelow(item))
        m_removals.Add(NodeOf(review)->reviewID);
    DeleteNode(item);
    RemoveFolderFromRegistry(folder.folder, sent);
    SendNextRemoval();
}

void CTreeCtrlEx::SendNextRemoval()
{
    // A batch that cannot be sent gets no reply to wait for.
    for (;;) {
        const CString batch = m_removals.TakeNext(USharedMemory::kMaxValueLength);
        if (batch.IsEmpty() || SendHostCommand(kCmdRemoveMoreFile, batch))
            return;
    }
}

void CTreeCtrlEx::SendToFolder(HTREEITEM item, const CString& folder)
{
    TreeItemData& review = *NodeOf(item);
    const bool sent = IsOnSentSide(review);
    const HTREEITEM target = folder.IsEmpty() ? Group(sent) : FindFolder(folder, sent);
    // The node's place decides, not its record: showing a review that has just been moved can read its
    // old folder back before the host has written the new one.
    if (!target || target == GetParentItem(item))
        return;

    std::vector<TreeItemData*> compared{&review};
    for (const HTREEITEM child : GetChildren(target)) {
        if (TreeItemData& other = *NodeOf(child); other.nodeType != NodeFolder)
            compared.push_back(&other);
    }
    // Before the command, after which the host may be rewriting its file.
    TakeHostIndexes(compared);
    if (!SendCreateFolder(review.reviewID, folder))
        return;

    HTREEITEM after = TVI_FIRST;
    for (const HTREEITEM child : GetChildren(target)) {
        const TreeItemData& other = *NodeOf(child);
        if (other.nodeType != NodeFolder && other.index > review.index)
            break;
        after = child;
    }

    const HTREEITEM moved = CopyNode(folder, item, target, after);
    DeleteNode(item);
    UpdateChildFlag(target);
    ExpandBranch(target);
    SelectItem(moved);
}

HTREEITEM CTreeCtrlEx::CopyNode(const CString& folder, HTREEITEM item, HTREEITEM parent, HTREEITEM after)
{
    TreeItemData node = *NodeOf(item);
    node.folder = folder;
    return InsertNode(parent, after, GetItemText(item), GetItemImage(item), std::move(node));
}

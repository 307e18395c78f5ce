/*
 * Chooses the context menu for a tree node and fits it to the node's state. The popup passed for
 * pruning must come from the menu that ContextMenuId names for the same node, since that id
 * decides which commands are deleted. Folder names for sending are appended separately, to the
 * popup's last submenu.
 */
#include "ui/context_menu.h"

#include "env/app_state.h"
#include "res/resource.h"

#include <initializer_list>

namespace {

bool IsSeparator(HMENU popup, int position)
{
    // A separator has the id 0, while an item that opens a submenu gives -1 and so is not mistaken
    // for one.
    return GetMenuItemID(popup, position) == 0;
}

// Also removes the separators that are left with nothing to separate.
void DeleteCommands(HMENU popup, std::initializer_list<UINT> commands)
{
    for (const UINT command : commands)
        DeleteMenu(popup, command, MF_BYCOMMAND);
    // Goes from the bottom up, so a deletion does not shift the positions still to be visited.
    // From separator, A, separator, separator, B, it removes positions 3 and 0 and leaves A,
    // separator, B.
    for (int position = GetMenuItemCount(popup) - 1; position >= 0; --position) {
        if (IsSeparator(popup, position) && (position == 0 || IsSeparator(popup, position - 1)))
            DeleteMenu(popup, position, MF_BYPOSITION);
    }
}

} // namespace

UINT ContextMenuId(TreeNodeType type)
{
    if (type == NodeRoot)
        return IDR_MENU_ROOT;
    if (type == NodeFolder)
        return IDR_MENU_FOLDER;
    if (type == NodeSentEmail)
        return IDR_MENU_SENT_EMAIL;
    if (IsSentReview(type))
        return IDR_MENU_SENT_SHARED;
    return IsJoinedReview(type) ? IDR_MENU_JOINED : IDR_MENU_GROUP;
}

void PruneContextMenu(HMENU popup, const TreeItemData& node, BranchState branch)
{
    const AppState& app = CurrentApp();
    switch (ContextMenuId(node.nodeType)) {
    case IDR_MENU_SENT_SHARED:
        // Hidden review actions take precedence over the deadline, so in that case Change Deadline
        // goes too.
        if (app.m_bHideReviewActions) {
            DeleteCommands(popup, {ID_SHARED_CHANGE_DEADLINE, ID_SHARED_END_REVIEW, ID_SHARED_ADD_REVIEWERS,
                                   ID_SHARED_START_NEW_REVIEW, ID_SHARED_CREATE_PDF});
        } else if (node.deadlineState == DeadlinePassed) {
            // Change Deadline stays: it is how an ended review is started again.
            DeleteCommands(popup, {ID_SHARED_END_REVIEW, ID_SHARED_ADD_REVIEWERS});
        }
        break;
    case IDR_MENU_SENT_EMAIL:
        if (app.m_bHideReviewActions)
            DeleteCommands(popup, {ID_EMAIL_ADD_REVIEWERS, ID_EMAIL_CREATE_PDF});
        break;
    case IDR_MENU_JOINED:
        if (app.m_bHideReviewActions || !app.m_bHostIsEditor)
            DeleteCommands(popup, {ID_JOINED_CREATE_PDF});
        break;
    default:
        // Serves the root, folder and group menus. A branch without children loses both commands;
        // any other loses the one already in effect, so an expanded branch keeps Collapse.
        if (!branch.hasChildren)
            DeleteCommands(popup, {ID_EXPAND, ID_COLLAPSE});
        else
            DeleteMenu(popup, branch.expanded ? ID_EXPAND : ID_COLLAPSE, MF_BYCOMMAND);
    }
}

void FillSendToFolderMenu(HMENU popup, const CStringArray& folders)
{
    // The submenu has to be the popup's last item, so nothing may be appended to the popup before
    // this.
    const HMENU submenu = GetSubMenu(popup, GetMenuItemCount(popup) - 1);
    // The separator counts as an item and so shifts the ids below, each of which is
    // ID_SEND_TO_TOP_LEVEL plus the item's position. If the submenu starts with one item, the
    // separator takes position 1 and the first folder gets the offset 2.
    if (!folders.empty())
        AppendMenuW(submenu, MF_SEPARATOR, 0, nullptr);
    // A single ampersand would vanish from the name and underline the letter after it.
    for (CString name : folders)
        AppendMenuW(submenu, MF_STRING, ID_SEND_TO_TOP_LEVEL + GetMenuItemCount(submenu),
                    name.Replace(L"&", L"&&"));
}

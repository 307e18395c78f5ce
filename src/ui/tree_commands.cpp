// The tree's context menus and the commands in them.

#include "ui/tree_ctrl_ex.h"

#include "framework/file.h"
#include "framework/menu.h"
#include "hostlink/host_commands.h"
#include "lang/translate.h"
#include "res/resource.h"
#include "ui/context_menu.h"
#include "ui/left_tree_view.h"
#include "ui/right_list_view.h"
#include "widgets/remove_file_dlg.h"

namespace {

// Creates an empty file with a new name in the temporary folder. Empty when that fails.
CString CreateTempFile()
{
    wchar_t path[MAX_PATH];
    return GetTempFileNameW(TempFolder(), L"Oak", 0, path) ? CString(path) : CString();
}

CString NewHtmlPath()
{
    const CString reserved = CreateTempFile();
    if (reserved.IsEmpty())
        return {};
    DeleteFileW(reserved);
    return reserved.Left(reserved.ReverseFind(L'.')) + L".htm";
}

// The host reads the page's path from a file, as bare UTF-16.
bool WritePathFile(const CString& file, const CString& path)
{
    CFile output;
    return output.Open(file, GENERIC_WRITE, 0, OPEN_ALWAYS)
           && output.Write(
               {reinterpret_cast<const char*>(path.GetString()), path.GetLength() * sizeof(wchar_t)});
}

} // namespace

void CTreeCtrlEx::OnRButtonDown(POINT point)
{
    const Hit hit = HitTest(point);
    if (hit.item && (hit.flags & TVHT_ONITEM)) {
        SelectItem(hit.item);
        ShowContextMenu(point, hit.item);
    }
}

void CTreeCtrlEx::ShowContextMenu(POINT point, HTREEITEM item)
{
    TreeItemData node = *NodeOf(item);
    // The click has selected the node, but its record is refreshed only once the menu is open.
    UpdateDeadlineState(node);
    const CStringArray folders = Folders(IsOnSentSide(node));

    const UINT menuId = ContextMenuId(node.nodeType);
    const CMenu menu(menuId);
    LangTranslateMenu(kLangSection, menu.GetSafeHmenu(), menuId);
    PruneContextMenu(menu.Popup(), node,
                     {.hasChildren = GetChildItem(item) != nullptr, .expanded = IsExpanded(item)});
    if (IsReview(node.nodeType))
        FillSendToFolderMenu(menu.Popup(), folders);
    // A tip that is about to appear would stand beside the menu.
    m_toolTip.Forget();
    const UINT command = menu.Track(GetSafeHwnd(), point);

    // The menu's loop dispatches timers, so the tree may have been rebuilt.
    if (const HTREEITEM chosen = FindAgain(node))
        OnContextCommand(command, chosen, folders);
}

void CTreeCtrlEx::OnContextCommand(UINT command, HTREEITEM item, const CStringArray& folders)
{
    const CString key = NodeOf(item)->reviewID;
    switch (command) {
    case ID_COLLAPSE:
        Expand(item, TVE_COLLAPSE);
        break;
    case ID_EXPAND:
        ExpandBranch(item);
        break;
    case ID_GROUP_NEW_FOLDER:
    case ID_SHARED_NEW_FOLDER:
    case ID_EMAIL_NEW_FOLDER:
    case ID_JOINED_NEW_FOLDER:
        CreateNewFolder(IsOnSentSide(*NodeOf(item)));
        break;
    case ID_REMOVE_FOLDER:
        RemoveFolder(item);
        break;
    case ID_SHARED_OPEN:
    case ID_EMAIL_OPEN:
    case ID_JOINED_OPEN:
        SendViewComments(NodeOf(item)->pathName);
        break;
    case ID_SHARED_CHANGE_DEADLINE:
        SendChangeDeadline(key);
        break;
    case ID_SHARED_END_REVIEW:
        // A reload while the question is open may have removed the review.
        if (CReviewContentDlg::AskToEndReview() && FindReview(key))
            SendHostCommand(kCmdEndReview, key);
        break;
    case ID_SHARED_REMOVE:
    case ID_EMAIL_REMOVE:
    case ID_JOINED_REMOVE:
        RemoveReview(item);
        break;
    case ID_SHARED_EMAIL_ALL:
    case ID_EMAIL_EMAIL_ALL:
    case ID_JOINED_EMAIL_ALL:
        SendEmailAllReviewers(key);
        break;
    case ID_SHARED_ADD_REVIEWERS:
    case ID_EMAIL_ADD_REVIEWERS:
        SendAddReviewers(key);
        break;
    case ID_SHARED_START_NEW_REVIEW:
        SendStartNewReviewWithSameReviewers(key);
        break;
    case ID_JOINED_EMAIL_INITIATOR:
        SendEmailInitiator(key);
        break;
    case ID_SHARED_CREATE_PDF:
    case ID_EMAIL_CREATE_PDF:
    case ID_JOINED_CREATE_PDF:
        CreatePdfFromDetails(key);
        break;
    case ID_SEND_TO_TOP_LEVEL:
        SendToFolder(item, CString());
        break;
    default:
        if (const UINT entry = command - (ID_SEND_TO_TOP_LEVEL + kFirstFolderEntry); entry < folders.size())
            SendToFolder(item, folders[entry]);
    }
}

void CTreeCtrlEx::RemoveReview(HTREEITEM item)
{
    const TreeItemData review = *NodeOf(item);
    const bool endsForEverybody = review.isInitiator && review.serverType != ServerType::kEmailReview;
    CRemoveFileDlg question;
    question.m_strFileName = review.fileName;
    question.m_nMode =
        endsForEverybody ? RemoveFileMode::RemoveWithWarning : RemoveFileMode::RemoveWithoutWarning;
    // The node stays until the host has answered.
    if (question.DoModal() == IDOK && FindAgain(review))
        SendHostCommand(kCmdRemoveFile, review.reviewID);
}

void CTreeCtrlEx::CreatePdfFromDetails(const CString& reviewID)
{
    if (!m_pane.m_pRightView)
        return;
    CReviewContentDlg& page = m_pane.m_pRightView->m_contentDlg;
    // A PDF of another review would be worse than none.
    if (page.m_strReviewKey != reviewID)
        return;

    const CString htmlPath = NewHtmlPath();
    if (!page.SavePageHtml(htmlPath))
        return;
    // Once the host has the command, both files are its own.
    const CString pathFile = CreateTempFile();
    if (!WritePathFile(pathFile, htmlPath) || !SendHostCommand(kCmdCreatePdf, pathFile)) {
        DeleteFileW(pathFile);
        DeleteFileW(htmlPath);
    }
}

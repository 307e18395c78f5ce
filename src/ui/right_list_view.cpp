/*
 * Decides which page the right pane shows and gives it its data. The pages are created together
 * with the view, and from then on switching only shows one and hides the rest. A selected node
 * comes in through ShowNodeIfSelected, which waits until the work may run, and ShowNode then picks
 * the page by the node's type. A review is shown at once from its record while a check is queued
 * on the thread pool; FillReviewerList can later complete the page. The tree belongs to the left
 * pane, so its pointer must be set before any node is shown.
 */
#include "ui/right_list_view.h"

#include "env/paths.h"
#include "framework/file.h"
#include "res/resource.h"
#include "tracking/recount.h"
#include "tracking/track_task.h"
#include "ui/oakmere_dlg.h"
#include "ui/tree_images.h"

namespace {

// Never overwrites. The program itself shows the originals.
void CopyPageFiles()
{
    const CString source = HostPageFolder();
    const CString temp = TempFolder();
    const CString target = temp + L"QuenorOakmere\\";
    if (temp.IsEmpty() || !CreateDirectoryLevels(target))
        return;
    for (const CString& name : FindFileNames(source + L"*.*"))
        CopyFileW(source + name, target + name, TRUE);
}

void RefreshNodeStatus(TreeItemData& review)
{
    RefreshReviewNode(review, GetReviewStatus(review.reviewID, false));
    UpdateDeadlineState(review);
    // The check that follows brings them back, as they are now.
    review.reviewers.clear();
}

} // namespace

CRightListView::CRightListView(COakmereDlg& mainWindow)
    : CFormView(IDD_PAGE_VIEW), m_mainWindow(mainWindow), m_reviewDlg(*this)
{
    // The function is only stored here. It reaches the tree when it is called, by which time the
    // left pane must be known.
    m_contentDlg.m_isListed = [this](const CString& reviewKey) {
        return Tree().FindReview(reviewKey) != nullptr;
    };
}

void CRightListView::ShowNodeIfSelected(HTREEITEM item)
{
    m_mainWindow.RunWhenFree([this, item] {
        // The selection may have moved while this waited, and then the newer selection has its own
        // page to show. Comparing first also keeps a stale item from being looked up.
        if (item == Tree().GetSelectedItem())
            ShowNode(item);
    });
}

void CRightListView::ShowNode(HTREEITEM item)
{
    CopyPageFiles();
    TreeItemData* node = Tree().NodeOf(item);
    // An item without a node gets the start page, as the root does.
    if (!node || node->nodeType == NodeRoot) {
        SwitchTo(m_reviewDlg);
    } else if (IsReview(node->nodeType)) {
        // The order counts: the record is refreshed before the page is described from it, and the
        // check is queued last, after its old reviewers have been dropped.
        RefreshNodeStatus(*node);
        ShowReviewDetails(*node);
        QueueReviewCheck(*node);
    } else if (IsOnSentSide(*node)) {
        ShowSentList(item);
    } else {
        ShowJoinedList(item);
    }
}

void CRightListView::ShowReviewDetails(TreeItemData& review)
{
    // This also works out whether the review is still active, which the lines below read back from
    // the page.
    DescribeReview(review, m_contentDlg);
    if (IsSharedReview(review.nodeType)) {
        const bool ended = !m_contentDlg.m_bActive;
        if (ended)
            review.deadlineState = DeadlinePassed;
        // The image goes to whichever item is selected, so calling this for another review would
        // mark the wrong node.
        Tree().SetItemImage(Tree().GetSelectedItem(), ReviewImage(review.pathName, ended));
    }
    SwitchTo(m_contentDlg);
    m_contentDlg.ShowPage();
}

void CRightListView::FillReviewerList(HTREEITEM item)
{
    // The page lags behind the selection by a posted message.
    const TreeItemData* review = Tree().NodeOf(item);
    // Comparing ids keeps one review's reviewers from being put on a page that still describes
    // another.
    if (!review || !IsReview(review->nodeType) || review->reviewID != m_contentDlg.m_strReviewKey)
        return;
    DescribeReviewers(*review, m_contentDlg);
    m_contentDlg.UpdateReviewerList();
}

bool CRightListView::PreTranslateMessage(MSG& message)
{
    // The view keeps the focus for a page that has no control to take it, and so has to guard its keys.
    return message.hwnd == GetSafeHwnd() && DialogPreTranslateNoEnterEscape(message);
}

LRESULT CRightListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate();
        break;
    case WM_SIZE:
        OnSize();
        break;
    case WM_PAINT:
        DialogOnPaint(*this);
        // The painting is complete here, so the message must not reach the base class as well.
        return 0;
    }
    return CFormView::WindowProc(message, wParam, lParam);
}

void CRightListView::OnCreate()
{
    // All pages exist from the start, so rows can be set on one that has never been shown.
    for (CDialog* page :
         std::initializer_list<CDialog*>{&m_reviewDlg, &m_sentDlg, &m_joinedDlg, &m_contentDlg})
        page->Create(GetSafeHwnd());
    SwitchTo(m_reviewDlg);
    AddExStyle(WS_EX_CONTROLPARENT);
}

void CRightListView::OnSize()
{
    // The start page keeps the size of its template.
    for (CDialog* page : std::initializer_list<CDialog*>{&m_contentDlg, &m_sentDlg, &m_joinedDlg})
        page->Move(ClientRect());
}

void CRightListView::SwitchTo(CDialog& page)
{
    for (CDialog* other :
         std::initializer_list<CDialog*>{&m_reviewDlg, &m_sentDlg, &m_joinedDlg, &m_contentDlg}) {
        // The others are hidden before the new page appears, so two pages never overlap.
        if (other != &page)
            other->Show(false);
    }
    page.Show(true);
}

CTreeCtrlEx& CRightListView::Tree() const
{
    // Must not be called before the left pane has been set, since the pointer is not tested.
    return m_pLeftView->m_tree;
}

void CRightListView::ShowList(CReviewListDlg& page, HTREEITEM groupOrFolder)
{
    std::vector<ReviewListRow> rows;
    for (const HTREEITEM item : Tree().ReviewsBelow(groupOrFolder)) {
        const TreeItemData& review = *Tree().NodeOf(item);
        // A group's list checks the reviews in its folders every time, and its own only while they
        // have no result.
        if (review.reviewers.empty() || Tree().GetParentItem(item) != groupOrFolder)
            QueueReviewCheck(review);
        rows.push_back(MakeListRow(review));
    }

    // Moving can resize the page, which rebuilds its list from the rows it still holds. The new
    // rows follow, so their column widths fit the final size.
    page.Move(ClientRect());
    page.SetRows(std::move(rows), *Tree().NodeOf(groupOrFolder));
    SwitchTo(page);
}

void CRightListView::QueueReviewCheck(const TreeItemData& review)
{
    // The task gets the review's id and not its node, because the tree may be rebuilt before a
    // worker comes to it.
    m_mainWindow.m_pThreadPool->AddTask(std::make_unique<CTrackTask>(review.reviewID));
}

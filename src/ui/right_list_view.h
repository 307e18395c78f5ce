#pragma once

#include "detailpage/review_content_dlg.h"
#include "framework/dialog.h"
#include "ui/review_dlg.h"
#include "ui/review_list_dlg.h"

class CLeftTreeView;
class COakmereDlg;
class CTreeCtrlEx;

// The right pane: shows the one of its four pages that belongs to the selected node.
class CRightListView : public CFormView
{
public:
    explicit CRightListView(COakmereDlg& mainWindow);

    // Calls ShowNode once the status list is free, if the item is still the selected one by then. It may
    // be a stale item: it is only compared.
    void ShowNodeIfSelected(HTREEITEM item);
    // For a review this refreshes its record, which needs the status list, and queues its check.
    void ShowNode(HTREEITEM item);

    // These two are for the selected review.
    void ShowReviewDetails(TreeItemData& review);
    void FillReviewerList(HTREEITEM item);

    void UpdateSentRow(const TreeItemData& review) { m_sentDlg.UpdateRow(MakeListRow(review)); }
    void UpdateJoinedRow(const TreeItemData& review) { m_joinedDlg.UpdateRow(MakeListRow(review)); }

    bool PreTranslateMessage(MSG& message) override;

    CReviewContentDlg m_contentDlg;
    CLeftTreeView* m_pLeftView = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnCreate();
    void OnSize();
    void SwitchTo(CDialog& page);

    CTreeCtrlEx& Tree() const;
    void ShowSentList(HTREEITEM groupOrFolder) { ShowList(m_sentDlg, groupOrFolder); }
    void ShowJoinedList(HTREEITEM groupOrFolder) { ShowList(m_joinedDlg, groupOrFolder); }
    void ShowList(CReviewListDlg& page, HTREEITEM groupOrFolder);
    void QueueReviewCheck(const TreeItemData& review);

    COakmereDlg& m_mainWindow;
    CReviewDlg m_reviewDlg;
    CSentDlg m_sentDlg;
    CJoinedDlg m_joinedDlg;
};

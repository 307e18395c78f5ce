#pragma once

#include "framework/dialog.h"
#include "ui/tree_ctrl_ex.h"
#include "ui/under_tree_view_dlg.h"

class CRightListView;

// The left pane: the navigation tree and the strip under it.
class CLeftTreeView : public CFormView
{
public:
    CLeftTreeView();
    // The tree frees its records through this window, so the windows go before the members.
    ~CLeftTreeView() override { DestroyWindow(); }

    void RebuildTree(const ReviewStatusList& reviews) { m_tree.Fill(reviews); }
    // The key is a review's id, or the name of the root or of a group in the interface language. An
    // unknown one selects the root.
    void SelectByKey(const CString& key);
    CString GetSelectedKey() const;

    CTreeCtrlEx m_tree;
    CRightListView* m_pRightView = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool OnCreate();
    void OnSize();

    CImageList m_imageList;
    CUnderTreeViewDlg m_strip;
};

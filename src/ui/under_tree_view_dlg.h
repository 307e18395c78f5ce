#pragma once

#include "widgets/app_dialog.h"
#include "widgets/static_underline.h"

class CTreeCtrlEx;

// The strip under the tree, with the links that expand and collapse it.
class CUnderTreeViewDlg : public CAppDialog
{
public:
    explicit CUnderTreeViewDlg(CTreeCtrlEx& tree);

    bool PreTranslateMessage(MSG& message) override { return DialogPreTranslateNoEnterEscape(message); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    bool OnCommand(int id) override;

private:
    void OnExpandAll();
    void OnCollapseAll();
    void OnSize();

    CTreeCtrlEx& m_tree;
    CStaticUnderline m_expandAll;
    CStaticUnderline m_collapseAll;
};

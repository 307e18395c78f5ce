#pragma once

#include "ui/review_texts.h"
#include "widgets/app_dialog.h"
#include "widgets/m_list_ctrl.h"
#include "widgets/png_static.h"

// The resources in which the Sent page differs from the Joined page.
struct ListPageLayout
{
    UINT dialog;
    int caption;
    int picture;
    int list;
    int emptyText;
    int bullet;
    UINT image;
    UINT highDpiImage;
    UINT groupCaption;
    UINT folderCaption;
    UINT groupIsEmpty;
};

// A page that lists the reviews of a group or of one of its folders.
class CReviewListDlg : public CAppDialog
{
public:
    explicit CReviewListDlg(const ListPageLayout& layout);

    void SetRows(std::vector<ReviewListRow> rows, const TreeItemData& groupOrFolder);
    // Does nothing when the review is not in the list.
    void UpdateRow(ReviewListRow row);

    // Escape would go on to the main window's dialog handling, which closes the window: that is for the
    // tree alone.
    bool PreTranslateMessage(MSG& message) override { return DialogPreTranslateNoEnterEscape(message); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

private:
    void LayOutList();
    void RebuildList();
    void BuildColumns();
    void ResetColumns();
    void FillRows();
    void WriteCells(int row);
    void SetCaption(const TreeItemData& groupOrFolder);

    const ListPageLayout& m_layout;
    CPngStatic m_picture;
    MListCtrl m_list;
    // In the order of the list's items.
    std::vector<ReviewListRow> m_rows;
};

class CSentDlg : public CReviewListDlg
{
public:
    CSentDlg();
};

class CJoinedDlg : public CReviewListDlg
{
public:
    CJoinedDlg();
};

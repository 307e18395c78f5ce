/*
 * Declares the start page, which holds the right-hand view by reference and reaches the tree only
 * through it, so the view must outlive the page.
 */
#pragma once

#include "widgets/app_dialog.h"
#include "widgets/png_static.h"
#include "widgets/static_underline.h"

// Only references to these two are needed here, so their headers stay out.
class CLeftTreeView;
class CRightListView;

// The start page, with a link to each group of the tree.
class CReviewDlg : public CAppDialog
{
public:
    explicit CReviewDlg(CRightListView& view);

    bool PreTranslateMessage(MSG& message) override { return DialogPreTranslateNoEnterEscape(message); }

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(int id) override;

private:
    void OnSentLink(CLeftTreeView& pane);
    void OnJoinedLink(CLeftTreeView& pane);

    CRightListView& m_view;
    CPngStatic m_picture;
    CStaticUnderline m_linkSent;
    CStaticUnderline m_linkJoined;
};

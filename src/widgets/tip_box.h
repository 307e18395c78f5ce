#pragma once

#include "widgets/app_dialog.h"

// The kinds of tip. The first two are also the words of the host's replies that they report.
inline constexpr wchar_t kTipChangeDeadline[] = L"ChangeDeadline";
inline constexpr wchar_t kTipAddReviewers[] = L"AddReviewers";
inline constexpr wchar_t kTipExistFolder[] = L"OakmereExistFolder";
inline constexpr wchar_t kTipFolderNameLength[] = L"OakmereFolderNameLength";

// Shows a short status or complaint. It stays empty for an unknown kind.
class CDlgTipBox : public CAppDialog
{
public:
    CDlgTipBox();

    CString m_strKind;
    // For kTipExistFolder.
    CString m_strFolderName;

protected:
    BOOL OnInitDialog() override;
};

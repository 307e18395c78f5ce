#pragma once

#include "widgets/app_dialog.h"

// What the two questions about removing have in common: an icon, a question and a warning. DoModal
// answers IDOK for Yes.
class CConfirmDlg : public CAppDialog
{
protected:
    using CAppDialog::CAppDialog;

    BOOL OnInitDialog() override;
    void OnPaint() override;

    void Ask(const CString& question, bool withWarning);

private:
    HICON m_hIcon = nullptr;
    RECT m_rcIcon{};
};

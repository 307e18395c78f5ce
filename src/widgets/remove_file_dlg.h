#pragma once

#include "widgets/confirm_dlg.h"

enum class RemoveFileMode
{
    // A shared review that the user started: removing it ends it for everybody.
    RemoveWithWarning,
    EndReview,
    // An e-mail review, or somebody else's.
    RemoveWithoutWarning,
};

// The Yes/No question of Remove Review and End Review.
class CRemoveFileDlg : public CConfirmDlg
{
public:
    CRemoveFileDlg();

    CString m_strFileName;
    RemoveFileMode m_nMode = RemoveFileMode::RemoveWithWarning;

protected:
    BOOL OnInitDialog() override;
};

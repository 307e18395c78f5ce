#pragma once

#include "widgets/confirm_dlg.h"

// Asks before one of the user's folders is removed.
class CRemoveQuesDlg : public CConfirmDlg
{
public:
    CRemoveQuesDlg();

    CString m_strFolderName;

protected:
    BOOL OnInitDialog() override;
};

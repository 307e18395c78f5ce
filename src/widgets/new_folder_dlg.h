#pragma once

#include "widgets/app_dialog.h"

// Asks for the name of a new folder. The box is empty every time the dialog is shown, and has the focus
// because it is the template's first tab stop.
class CNewFolderDlg : public CAppDialog
{
public:
    CNewFolderDlg();

    // Set when DoModal answers IDOK. Checking it is up to the caller.
    CString m_strName;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};

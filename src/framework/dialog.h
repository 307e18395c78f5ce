#pragma once

#include "framework/window.h"

// A window made from a dialog template: either modal, or a child that is part of another window.
class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId) : m_templateId(templateId) {}

    // Runs the dialog above the main window and answers the value given to EndDialog: IDCANCEL when
    // the program is ending, and -1 when the dialog could not be created.
    int DoModal();
    // Creates the dialog as a child. Its keyboard handling is then that of the window it is part of.
    bool Create(HWND parent);

    bool PreTranslateMessage(MSG& message) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // TRUE lets the system give the focus to the first control of a modal dialog.
    virtual BOOL OnInitDialog();
    // A click on a control; true when it was handled.
    virtual bool OnCommand(int id);
    virtual void OnOK();
    virtual void OnCancel();

    // Ends DoModal. A child dialog stays as it is.
    void EndDialog(int result);
    // On the owner, or on the screen when there is none.
    void CenterWindow();

    UINT TemplateId() const { return m_templateId; }
    HWND DlgItem(int id) const { return GetDlgItem(GetSafeHwnd(), id); }

private:
    void RunModalLoop();

    UINT m_templateId;
    std::optional<int> m_result;
};

// A child dialog that fills a pane of a splitter. A click anywhere in it takes the focus there.
class CFormView : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

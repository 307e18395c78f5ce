#pragma once

#include "framework/dialog.h"

bool IsHighContrast();
// White, or the system's background colour in high contrast. The brush belongs to the system.
HBRUSH DialogBackgroundBrush();
void FillDialogBackground(HDC dc, const CWnd& window);

// The handlers that all dialogs share. The first two follow the default handling of their message.

// Mirrors the dialog for an Arabic interface. The controls created after this inherit the layout.
void DialogOnNcCreate(CWnd& dialog);
// Lets the dialog's background show behind a control's text, and answers the control's brush.
HBRUSH DialogOnCtlColor(HDC dc);
// Handles the whole of WM_PAINT by filling the client area.
void DialogOnPaint(const CWnd& dialog);

// True for a message that is to be swallowed, so that these keys do not end the dialog.
bool DialogPreTranslateNoEnter(const MSG& message);
bool DialogPreTranslateNoEnterEscape(const MSG& message);

// A dialog in the program's look and language: mirrored when needed, painted white, and translated.
class CAppDialog : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Translates the dialog; an override calls it first.
    BOOL OnInitDialog() override;
    virtual void OnPaint();
};

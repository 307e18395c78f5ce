#pragma once

#include "framework/controls.h"

// A static text that looks like a link. With SS_NOTIFY in its template, a click reaches the dialog as
// a command. The language must have been chosen before one is constructed.
class CStaticUnderline : public CStatic
{
public:
    CStaticUnderline();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();

    UniqueFont m_font;
};

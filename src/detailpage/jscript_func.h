#pragma once

#include "detailpage/html_view_event_handler.h"

class CReviewContentDlg;

// Carries out the calls of the detail page's script.
class CJScriptFunc : public IHtmlViewEventHandler
{
public:
    explicit CJScriptFunc(CReviewContentDlg& dialog) : m_pDlg(&dialog) {}

    CString OnScriptCall(const CString& module, const CString& action, const CString& data) override;

private:
    CReviewContentDlg* const m_pDlg;
};

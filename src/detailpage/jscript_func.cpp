#include "detailpage/jscript_func.h"

#include "detailpage/page_actions.h"
#include "detailpage/review_content_dlg.h"
#include "hostlink/host_commands.h"

namespace {

// An action that the host application carries out, and the field that is its argument.
struct HostAction
{
    const wchar_t* word;
    bool (*send)(const CString& argument);
    CString ReviewDetails::*argument;
};

constexpr HostAction kHostActions[] = {
    {kActionChangeDeadline, SendChangeDeadline, &ReviewDetails::m_strReviewKey},
    {kActionAddReviewers, SendAddReviewers, &ReviewDetails::m_strReviewKey},
    {kActionEmailInitiator, SendEmailInitiator, &ReviewDetails::m_strReviewKey},
    {kActionEmailAllReviewers, SendEmailAllReviewers, &ReviewDetails::m_strReviewKey},
    {kActionStartNewReview, SendStartNewReviewWithSameReviewers, &ReviewDetails::m_strReviewKey},
    {kActionViewComments, SendViewComments, &ReviewDetails::m_strFileLocation},
};

} // namespace

CString CJScriptFunc::OnScriptCall(const CString& module, const CString& action, const CString&)
{
    if (!module.EqualsNoCase(kPageModule))
        return {};
    if (action.EqualsNoCase(kActionGetContent))
        return m_pDlg->OnGetContent();

    if (action.EqualsNoCase(kActionEndReview)) {
        m_pDlg->ConfirmEndReview();
        return {};
    }
    for (const HostAction& hostAction : kHostActions) {
        if (action.EqualsNoCase(hostAction.word))
            hostAction.send(m_pDlg->*hostAction.argument);
    }
    return {};
}

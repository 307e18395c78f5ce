#include "net/error_handler.h"

#include "framework/application.h"
#include "lang/strings.h"
#include "net/prompt_owner.h"
#include "res/resource.h"

namespace {

void ShowError(const CString& text)
{
    ShowRequestMessage(AppMainWindow(), text, MB_OK | MB_ICONHAND);
}

} // namespace

void CHttpErrorHandler::SetCodes(int status, DWORD error)
{
    if (status == 0 && error == 0)
        return;
    if (m_delegate)
        m_delegate->SetCodes(status, error);
    if (m_errorInfo) {
        m_errorInfo->status = status;
        m_errorInfo->error = error;
    }
}

void CHttpErrorHandler::ReportError()
{
    if (!m_reportErrors || m_reported)
        return;
    if (m_delegate) {
        m_delegate->ReportError();
        return;
    }

    const HttpErrorInfo info = m_errorInfo.value_or(HttpErrorInfo{});
    if (info.status != 0 && info.serverErrorId != 0)
        ShowFormattedError(info.serverErrorId, info.status);
    else if (info.error != 0 && info.networkErrorId != 0)
        ShowFormattedError(info.networkErrorId, static_cast<int>(info.error));
    else
        ShowError(LoadLangString(IDS_CONNECT_FAILED));
    m_reported = true;
}

void CHttpErrorHandler::ReportConfigError()
{
    if (!m_reportErrors)
        return;
    if (m_delegate)
        m_delegate->ReportConfigError();
    else if (m_errorInfo && m_errorInfo->configErrorId != 0)
        ShowError(LoadLangString(m_errorInfo->configErrorId));
}

void ShowFormattedError(UINT id, int code)
{
    ShowError(FormatLangString(id, code));
}

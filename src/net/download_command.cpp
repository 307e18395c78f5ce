#include "net/download_command.h"

#include "net/body_builder.h"
#include "net/download_path.h"
#include "net/head_helpers.h"
#include "net/http_request.h"
#include "res/resource.h"

CDownloadFileCmd::CDownloadFileCmd(const CHttpURL& url) : CHttpCommand(url)
{
    m_errorInfo = {.networkErrorId = IDS_DOWNLOAD_NETWORK_ERROR, .serverErrorId = IDS_DOWNLOAD_SERVER_ERROR};
}

void CDownloadFileCmd::Execute()
{
    bool saved = false;
    RunRequest(CRPCpkgHeadHelper(HttpRequestKind::KindDownload), CRPCpkgBuilder(),
               [&](CHttpRequest& request) { saved = SaveReply(request); });
    if (!saved)
        SetFailed();
}

bool CDownloadFileCmd::SaveReply(CHttpRequest& request)
{
    const CString& address = m_url.GetText();
    m_localPath = MakeTempDownloadPath(address.Mid(address.ReverseFind(L'/') + 1));

    CFile file;
    if (!file.Open(m_localPath, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN))
        return false;
    if (request.DownloadTo(file, *this))
        return true;
    file.Close();
    DeleteFileW(m_localPath);
    return false;
}

#pragma once

#include "net/http_command.h"

// Fetches a file into the temporary folder. The caller deletes it; a failed download leaves none.
class CDownloadFileCmd : public CHttpCommand
{
public:
    explicit CDownloadFileCmd(const CHttpURL& url);
    explicit CDownloadFileCmd(CHttpURL&&) = delete;

    void Execute() override;

    // A later download of a file with the same name takes this path over.
    const CString& LocalPath() const { return m_localPath; }

private:
    bool SaveReply(CHttpRequest& request);

    CString m_localPath;
};

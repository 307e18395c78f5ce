#include "net/http_command.h"

#include "net/body_builder.h"
#include "net/http_request.h"
#include "net/request_lock.h"

#include <new>

void CHttpCommand::RunRequest(const CHttpHeadHelper& head, const CHttpPkgBuilder& builder,
                              const ReplyReader& readReply)
{
    const std::scoped_lock lock(RequestLock());
    CHttpRequest& request = CHttpRequest::Instance();
    if (!request.Run(*this, m_url, head, builder, false)) {
        m_failed = true;
        m_signInFailed = request.Cancelled() || request.Status() == HTTP_STATUS_DENIED
                         || request.Status() == HTTP_STATUS_FORBIDDEN;
        return;
    }
    try {
        readReply(request);
    } catch (const std::bad_alloc&) {
        // The server decides how large a reply is. One that does not fit counts as unreadable.
    }
}

void CHttpRPCCommand::RunWithBody(const CHttpHeadHelper& head, const TextParser& parseReply)
{
    CRPCpkgBuilder builder;
    BuildBody(builder);
    RunRequest(head, builder, [&](CHttpRequest& request) {
        CString reply;
        if (parseReply && request.ReadBodyText(reply))
            parseReply(reply);
    });
}

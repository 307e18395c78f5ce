#pragma once

#include "core/narrow_str.h"
#include "framework/file.h"
#include "net/request_data.h"

#include <functional>
#include <string_view>

class CHttpCommand;
class CHttpHeadHelper;
class CHttpPkgBuilder;

// Carries out every HTTP exchange of the program, on the calling thread. There is one, and it is used
// only under the request lock: starting a request throws away what is unread of the last reply.
class CHttpRequest
{
public:
    static CHttpRequest& Instance();

    // True for a status of success. Any other end is reported to the command, unless it was the
    // user's choice.
    bool Run(CHttpCommand& command, const CHttpURL& url, const CHttpHeadHelper& head,
             const CHttpPkgBuilder& builder, bool closeAfter);

    // Three ways to take the reply's body. Each answers true only for the whole of it.
    bool ReadBody(CQN_NarrowStr& bytes);
    bool ReadBodyText(CString& text);
    bool DownloadTo(CFile& file, CHttpCommand& command);

    int Status() const { return m_data.status; }
    bool Cancelled() const { return m_data.cancelled; }

    void Reset();
    void CloseHandles() { m_data.CloseHandles(); }

private:
    // Takes a piece of the body, and answers whether it could.
    using Sink = std::function<bool(std::string_view)>;

    enum class BodyResult
    {
        Whole,
        ShorterThanAnnounced,
        Failed,
    };

    void Exchange(const CHttpHeadHelper& head, const CHttpPkgBuilder& builder);
    bool ReplyIsXml();
    BodyResult ReadBodyInto(const Sink& sink);

    HttpRequestData m_data;
};

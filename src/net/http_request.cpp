#include "net/http_request.h"

#include "core/xml_node.h"
#include "framework/application.h"
#include "framework/core_text.h"
#include "net/http_command.h"
#include "net/request_state.h"

#include <string>

namespace {

class WaitCursor
{
public:
    WaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }
};

void Report(CHttpCommand& command, int status, DWORD error)
{
    command.SetCodes(status, error);
    command.ReportError();
}

} // namespace

CHttpRequest& CHttpRequest::Instance()
{
    return Immortal<CHttpRequest>();
}

bool CHttpRequest::Run(CHttpCommand& command, const CHttpURL& url, const CHttpHeadHelper& head,
                       const CHttpPkgBuilder& builder, bool closeAfter)
{
    const WaitCursor cursor;
    Reset();
    m_data.url = &url;
    m_data.interactive = command.m_interactive;
    m_data.owner = command.m_owner ? command.m_owner : AppMainWindow();

    try {
        Exchange(head, builder);
        const bool result = !command.ExpectsXmlReply() || ReplyIsXml();
        if (closeAfter)
            m_data.state->Close(m_data);
        return result;
    } catch (...) {
        if (!m_data.cancelled)
            Report(command, m_data.status, m_data.error);
        return false;
    }
}

void CHttpRequest::Reset()
{
    CloseHandles();
    m_data = {};
    EnterState<CHttpRqtStateInitial>(m_data);
}

void CHttpRequest::Exchange(const CHttpHeadHelper& head, const CHttpPkgBuilder& builder)
{
    m_data.state->Open(m_data, head);
    do {
        while (!m_data.state->Send(m_data, builder))
            m_data.state->Open(m_data, head);
    } while (!m_data.state->Receive(m_data));
}

bool CHttpRequest::ReplyIsXml()
{
    CQN_NarrowStr bytes;
    return ReadBody(bytes) && CXML_Node::ParseBuffer(bytes.c_str(), bytes.GetLength());
}

bool CHttpRequest::ReadBody(CQN_NarrowStr& bytes)
{
    bytes = {};
    try {
        std::string body;
        const auto append = [&](std::string_view piece) {
            body += piece;
            return true;
        };
        if (ReadBodyInto(append) != BodyResult::Whole)
            return false;
        // The core's strings answer a lack of memory by staying empty.
        bytes = CQN_NarrowView(body);
        return bytes.View().size() == body.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool CHttpRequest::ReadBodyText(CString& text)
{
    CQN_NarrowStr bytes;
    if (!ReadBody(bytes))
        return false;
    text = ToText(bytes.DecodeUtf8());
    return true;
}

bool CHttpRequest::DownloadTo(CFile& file, CHttpCommand& command)
{
    if (!file.IsOpen())
        return false;
    const WaitCursor cursor;
    const BodyResult result = ReadBodyInto([&](std::string_view piece) { return file.Write(piece); });
    if (result == BodyResult::ShorterThanAnnounced)
        Report(command, 0, ERROR_WINHTTP_CANNOT_CONNECT);
    else if (result == BodyResult::Failed)
        command.SetCodes(0, m_data.error);
    return result == BodyResult::Whole;
}

CHttpRequest::BodyResult CHttpRequest::ReadBodyInto(const Sink& sink)
{
    constexpr DWORD kPieceSize = 1024;
    if (!m_data.request)
        return BodyResult::Failed;
    const DWORD announced = QueryReplyNumber(m_data, WINHTTP_QUERY_CONTENT_LENGTH).value_or(0);

    // A short piece is only what has arrived so far; the end is a read that gives nothing.
    std::uint64_t total = 0;
    char piece[kPieceSize];
    DWORD size = 0;
    while (WinHttpReadData(m_data.request.get(), piece, kPieceSize, &size)) {
        if (size == 0)
            return total < announced ? BodyResult::ShorterThanAnnounced : BodyResult::Whole;
        if (!sink({piece, size})) {
            m_data.error = GetLastError();
            return BodyResult::Failed;
        }
        total += size;
    }
    m_data.error = GetLastError();
    return total < announced ? BodyResult::ShorterThanAnnounced : BodyResult::Failed;
}

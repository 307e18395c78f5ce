#include "env/utf8.h"
#include "net/credential_cache.h"
#include "net/request_state.h"
#include "net/sign_in.h"

#include <cwchar>

namespace {

constexpr wchar_t kUserAgent[] = L"Portlink 2.1";

UniqueInternet OpenSession()
{
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG settings{};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&settings))
        settings = {};
    const UniqueGlobal script{settings.lpszAutoConfigUrl};
    const UniqueGlobal proxy{settings.lpszProxy};
    const UniqueGlobal bypass{settings.lpszProxyBypass};

    if (!proxy)
        return UniqueInternet{
            WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, nullptr, nullptr, 0)};
    return UniqueInternet{WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_NAMED_PROXY, settings.lpszProxy,
                                      settings.lpszProxyBypass, 0)};
}

// Windows gives up on a silent server after half a minute. Wine does so only in the middle of a body,
// and would wait for the head of a reply for ever, with the request lock held.
void LimitWaitForReply(HINTERNET request)
{
    DWORD milliseconds = 30'000;
    WinHttpSetOption(request, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &milliseconds, sizeof milliseconds);
}

// The address has been decoded, and a raw line break would let it add headers or whole requests. Blanks
// and text outside ASCII are escaped here too, as UTF-8, so that no code page of WinHTTP has a say in
// them. WinHTTP leaves a "%" alone, so nothing is escaped twice.
CString EscapeObjectPath(const CString& path)
{
    constexpr unsigned char kDelete = 0x7F;
    CString escaped;
    for (const unsigned char byte : ToUtf8(path)) {
        if (byte > ' ' && byte < kDelete) {
            escaped += static_cast<wchar_t>(byte);
            continue;
        }
        wchar_t escape[std::size(L"%00")];
        std::swprintf(escape, std::size(escape), L"%%%02X", byte);
        escaped += escape;
    }
    return escaped;
}

// Not every WinHTTP takes a leading break, or a line feed alone, so the lines are joined afresh.
CString JoinHeaderLines(std::wstring_view text)
{
    constexpr wchar_t kBreak[] = L"\r\n";
    CString joined;
    for (auto start = text.find_first_not_of(kBreak); start != text.npos;) {
        const auto end = text.find_first_of(kBreak, start);
        if (!joined.IsEmpty())
            joined += kBreak;
        joined += CString(text.substr(start, end - start));
        start = text.find_first_not_of(kBreak, end);
    }
    return joined;
}

} // namespace

void CHttpRqtStateInitial::Open(HttpRequestData& data, const CHttpHeadHelper& head) const
{
    const CHttpURL& url = *data.url;
    data.CloseHandles();
    if (url.IsValid())
        data.session = OpenSession();
    if (data.session)
        data.connection.reset(WinHttpConnect(data.session.get(), url.GetHostName(), url.GetPort(), 0));
    if (data.connection) {
        data.request.reset(WinHttpOpenRequest(data.connection.get(), head.GetVerb(),
                                              EscapeObjectPath(head.GetObjectPath(url)), nullptr,
                                              WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                              url.IsHttps() ? WINHTTP_FLAG_SECURE : WINHTTP_FLAG_REFRESH));
    }
    if (!data.request)
        throw RequestFailure{};

    LimitWaitForReply(data.request.get());
    ApplyCredentials(data);
    CString headers;
    head.AppendHeaders(headers);
    headers = JoinHeaderLines(headers.View());
    if (!headers.IsEmpty())
        WinHttpAddRequestHeaders(data.request.get(), headers, headers.GetLength(), WINHTTP_ADDREQ_FLAG_ADD);
    EnterState<CHttpRqtStateOpen>(data);
}

void CHttpRqtStateInitial::ApplyCredentials(const HttpRequestData& data)
{
    // Failures do not matter yet: a server that wants a sign-in will say so, and how.
    if (CHttpCredentialCache::Instance().Has(data.url->GetOrigin()))
        SetCachedCredentials(data, WINHTTP_AUTH_TARGET_SERVER, WINHTTP_AUTH_SCHEME_NEGOTIATE);
    else
        AllowAutomaticLogon(data);
}

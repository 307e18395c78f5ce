/*
 * Takes the answer to a sent request and decides whether it is final, calls for another attempt or
 * has failed. A success status leads to the end state; a challenge that can be answered, or
 * WinHTTP's own wish to resend, leads back to the open state with the handle kept. The status
 * remembered from the previous answer tells a first refusal from a second.
 */
#include "net/credential_cache.h"
#include "net/credential_prompt.h"
#include "net/request_state.h"
#include "net/sign_in.h"

#include <versionhelpers.h>

namespace {

// Counted over the whole request, so that no mix of answers keeps it going for ever.
constexpr int kResendBound = 5;

// False when the bound is reached.
bool CountResend(HttpRequestData& data)
{
    // Counts before it compares: starting from 0, four calls return true and the fifth returns
    // false.
    return ++data.resends < kResendBound;
}

bool AnswerChallenge(const HttpRequestData& data)
{
    if (!CHttpCredentialCache::Instance().Has(data.url->GetOrigin()))
        return AllowAutomaticLogon(data);
    DWORD offered = 0;
    DWORD first = 0;
    DWORD target = 0;
    return WinHttpQueryAuthSchemes(data.request.get(), &offered, &first, &target)
           && ChooseAuthScheme(offered) != 0 && SetCachedCredentials(data, target, ChooseAuthScheme(offered));
}

} // namespace

bool CHttpRqtStateSent::Receive(HttpRequestData& data) const
{
    if (!data.request)
        throw RequestFailure{};

    std::optional<DWORD> status;
    if (WinHttpReceiveResponse(data.request.get(), nullptr))
        status = QueryReplyNumber(data, WINHTTP_QUERY_STATUS_CODE);

    if (!status) {
        const DWORD error = GetLastError();
        // A resend beyond the bound goes to RecoverOrFail too, which then throws, because
        // HandleError accepts nothing but a login failure.
        if (error != ERROR_WINHTTP_RESEND_REQUEST || !CountResend(data))
            RecoverOrFail(data, error);
    } else if (OnStatus(data, static_cast<int>(*status))) {
        EnterState<CHttpRqtStateEnd>(data);
        return true;
    }
    EnterState<CHttpRqtStateOpen>(data);
    return false;
}

bool CHttpRqtStateSent::OnStatus(HttpRequestData& data, int status) const
{
    // Comes before the new status is stored, because OnAuthRequired needs the status of the
    // previous answer.
    if (status == HTTP_STATUS_DENIED && data.interactive) {
        OnAuthRequired(data);
        return false;
    }

    data.status = status;
    switch (status) {
    case HTTP_STATUS_OK:
    case HTTP_STATUS_CREATED:
    case HTTP_STATUS_NO_CONTENT:
    case HTTP_STATUS_WEBDAV_MULTI_STATUS:
        return true;
    case HTTP_STATUS_FORBIDDEN:
        if (!data.interactive)
            break;
        // When this returns, data.status is still 403, which is what makes the next Send ask for a
        // fresh connection.
        RecoverOrFail(data, GetLastError());
        return false;
    case HTTP_STATUS_PROXY_AUTH_REQ:
        if (CountResend(data))
            return false;
        break;
    }
    throw RequestFailure{};
}

bool CHttpRqtStateSent::HandleError(HttpRequestData& data, DWORD error) const
{
    if (error != ERROR_WINHTTP_LOGIN_FAILURE)
        return false;
    PromptCredentials(data);
    return true;
}

void CHttpRqtStateSent::OnAuthRequired(HttpRequestData& data)
{
    // The first refusal only tells how to sign in; the second says that what we have is not enough.
    if (data.status == HTTP_STATUS_DENIED)
        PromptCredentials(data);
    data.status = HTTP_STATUS_DENIED;
    // Has to follow the prompt, so that newly typed credentials are already in the cache when the
    // challenge is answered.
    if (!AnswerChallenge(data))
        throw RequestFailure{};
}

void CHttpRqtStateSent::PromptCredentials(HttpRequestData& data)
{
    static const bool hasSspiPrompt = IsWindowsVistaOrGreater();

    CCredentialPrompt prompt(data.url->GetHostName());
    CString user;
    CString password;
    if (!(hasSspiPrompt ? prompt.PromptSspi(data.owner, user, password)
                        : prompt.PromptCredUI(data.owner, user, password))) {
        data.cancelled = prompt.Cancelled();
        throw RequestFailure{};
    }
    // The cache is the only way these reach the next attempt, which looks them up by the same
    // origin.
    CHttpCredentialCache::Instance().Put(data.url->GetOrigin(), user, password);
}

/*
 * Sends an opened request and picks the state that follows. Certificate trust is put on the handle
 * first, then the request goes out with its body attached, or streamed after it in pieces. Success
 * leads to the sent state. A certificate the user has just agreed to trust, or a 403 left from the
 * last attempt, leads back to the initial state; other failures throw RequestFailure.
 */
#include "lang/strings.h"
#include "net/credential_cache.h"
#include "net/prompt_owner.h"
#include "net/request_state.h"
#include "res/resource.h"

#include <algorithm>

namespace {

// The ntdll of Wine exports this function and that of Windows does not.
bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

bool IsCertificateFailure(DWORD error)
{
    // Wine has one code for all that can go wrong in a handshake.
    return error == ERROR_WINHTTP_SECURE_FAILURE
           || (error == ERROR_WINHTTP_SECURE_CHANNEL_ERROR && RunsUnderWine());
}

} // namespace

bool CHttpRqtStateOpen::Send(HttpRequestData& data, const CHttpPkgBuilder& builder) const
{
    if (!data.request)
        throw RequestFailure{};
    if (data.status == HTTP_STATUS_FORBIDDEN) {
        // The user has typed new credentials, and only a fresh connection signs in with them.
        data.status = 0;
        // The status had to be cleared first: left at 403, it would bring the reopened request
        // back here, and nothing would ever be sent.
        EnterState<CHttpRqtStateInitial>(data);
        return false;
    }

    ApplyCertificateTrust(data);
    const DWORD total = builder.GetBodyLength();
    // The full length is announced either way. A streamed body of 10,000 bytes goes out with 0
    // attached and a total of 10,000, which WriteBody then has to deliver.
    const DWORD attached = builder.IsStreamed() ? 0 : total;
    void* const body = attached > 0 ? const_cast<char*>(builder.GetBody().c_str()) : nullptr;
    if (!WinHttpSendRequest(data.request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, body, attached, total, 0)) {
        // Returns only after the user's Yes. The trust is cached by origin, so it outlasts the
        // handle that reopening closes.
        RecoverOrFail(data, GetLastError());
        EnterState<CHttpRqtStateInitial>(data);
        return false;
    }
    if (builder.IsStreamed())
        WriteBody(data, builder);
    EnterState<CHttpRqtStateSent>(data);
    return true;
}

bool CHttpRqtStateOpen::HandleError(HttpRequestData& data, DWORD error) const
{
    return IsCertificateFailure(error) && AskTrustCertificate(data);
}

void CHttpRqtStateOpen::WriteBody(HttpRequestData& data, const CHttpPkgBuilder& builder)
{
    constexpr DWORD kPieceSize = 4096;
    const DWORD total = builder.GetBodyLength();
    for (DWORD offset = 0; offset < total; offset += kPieceSize) {
        // The last piece may be shorter: 10,000 bytes go as 4096, 4096 and 1808.
        const DWORD size = std::min(kPieceSize, total - offset);
        DWORD written = 0;
        if (!WinHttpWriteData(data.request.get(), builder.GetBody().c_str() + offset, size, &written)
            || written < size) {
            data.error = GetLastError();
            throw RequestFailure{};
        }
    }
}

bool CHttpRqtStateOpen::AskTrustCertificate(HttpRequestData& data)
{
    CHttpCredentialCache& cache = CHttpCredentialCache::Instance();
    const CString origin = data.url->GetOrigin();
    // What fails in spite of the user's trust would fail again after another Yes.
    if (cache.IsTrusted(origin))
        return false;

    const CString question = FormatLangString(IDS_ASK_TRUST_CERTIFICATE, origin);
    data.cancelled = ShowRequestMessage(data.owner, question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES;
    if (!data.cancelled)
        cache.Trust(origin);
    return !data.cancelled;
}

void CHttpRqtStateOpen::ApplyCertificateTrust(const HttpRequestData& data)
{
    if (!data.url->IsHttps() || !CHttpCredentialCache::Instance().IsTrusted(data.url->GetOrigin()))
        return;
    DWORD flags = 0;
    DWORD size = sizeof(flags);
    // Read first, so that flags already set on the handle are kept.
    WinHttpQueryOption(data.request.get(), WINHTTP_OPTION_SECURITY_FLAGS, &flags, &size);
    flags |= SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_CN_INVALID
             | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID;
    WinHttpSetOption(data.request.get(), WINHTTP_OPTION_SECURITY_FLAGS, &flags, sizeof(flags));
}

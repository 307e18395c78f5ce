/*
 * Puts sign-in settings on an open request: automatic logon, or cached credentials under a scheme
 * picked from the server's offer.
 */
#include "net/sign_in.h"

#include "net/credential_cache.h"

bool AllowAutomaticLogon(const HttpRequestData& data)
{
    DWORD policy = WINHTTP_AUTOLOGON_SECURITY_LEVEL_LOW;
    return WinHttpSetOption(data.request.get(), WINHTTP_OPTION_AUTOLOGON_POLICY, &policy, sizeof(policy));
}

bool SetCachedCredentials(const HttpRequestData& data, DWORD target, DWORD scheme)
{
    CString user;
    CString password;
    CHttpCredentialCache::Instance().Get(data.url->GetOrigin(), user, password);
    return WinHttpSetCredentials(data.request.get(), target, scheme, user, password, nullptr);
}

DWORD ChooseAuthScheme(DWORD offered)
{
    // Tried in order of preference: an offer of NTLM and Digest yields NTLM, and an offer of Basic
    // alone ends at 0.
    for (const DWORD scheme : {WINHTTP_AUTH_SCHEME_NEGOTIATE, WINHTTP_AUTH_SCHEME_NTLM,
                               WINHTTP_AUTH_SCHEME_PASSPORT, WINHTTP_AUTH_SCHEME_DIGEST}) {
        if (offered & scheme)
            return scheme;
    }
    return 0;
}

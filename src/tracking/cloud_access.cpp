/*
 * Keeps one endpoint table and the login tokens by email address, asking the cloud service only
 * for what is not yet held. The table and the tokens have separate locks. Constructor and
 * destructor register the instance that CurrentCloudAccess returns.
 */
#include "tracking/cloud_access.h"

#include "net/cloud_api_command.h"
#include "net/cloud_login.h"
#include "tracking/quiet_command.h"
#include "tracking/status_list.h"

#include <cassert>

namespace {

CloudAccess* g_currentAccess = nullptr;

} // namespace

CloudAccess::CloudAccess()
{
    assert(!g_currentAccess);
    g_currentAccess = this;
}

CloudAccess::~CloudAccess()
{
    g_currentAccess = nullptr;
}

void CloudAccess::EnsureCloudApiUrls()
{
    // Held across the request, so that the other workers wait for this table and fetch none of their own.
    const std::scoped_lock lock(g_csReviewStatus);
    // After a failed request the table is left as it was, so the next call tries again.
    if (!m_cloudApiUrls.guest_login.IsEmpty())
        return;

    const CHttpURL url(CloudSettingsUrl());
    CCloudGetQuenorCloudAPICmd settings(url);
    if (ExecuteQuietly(settings))
        m_cloudApiUrls = settings.Urls();
}

CString CloudAccess::GetCloudAccessToken(const CString& email)
{
    CString token = FindToken(email);
    // The token lock is free during the login, so two threads may log in for one address; each
    // returns its own token.
    if (token.IsEmpty() && CloudLogIn(LoginUrl(), email, token) && !token.IsEmpty())
        StoreToken(email, token);
    return token;
}

CString CloudAccess::FindToken(const CString& email)
{
    const std::scoped_lock lock(m_tokenLock);
    for (const CachedToken& cached : m_cloudTokens) {
        if (cached.email.EqualsNoCase(email))
            return cached.token;
    }
    return {};
}

void CloudAccess::StoreToken(const CString& email, const CString& token)
{
    // Another worker may have logged in meanwhile. The first token stays.
    const std::scoped_lock lock(m_tokenLock);
    // FindToken takes m_tokenLock again on this thread, so the lock must be recursive.
    if (FindToken(email).IsEmpty())
        m_cloudTokens.push_front({email, token});
}

CString CloudAccess::LoginUrl() const
{
    const std::scoped_lock lock(g_csReviewStatus);
    return m_cloudApiUrls.guest_login;
}

CloudAccess& CurrentCloudAccess()
{
    assert(g_currentAccess);
    return *g_currentAccess;
}

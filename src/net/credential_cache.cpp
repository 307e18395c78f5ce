#include "net/credential_cache.h"

#include "framework/immortal.h"

CHttpCredentialCache& CHttpCredentialCache::Instance()
{
    return Immortal<CHttpCredentialCache>();
}

void CHttpCredentialCache::Put(const wchar_t* origin, const wchar_t* user, const wchar_t* password)
{
    if (origin && user && password)
        m_credentials[origin] = {user, password};
}

void CHttpCredentialCache::Get(const CString& origin, CString& user, CString& password) const
{
    const auto found = m_credentials.find(origin);
    if (found == m_credentials.end())
        return;
    user = found->second.user;
    password = found->second.password;
}

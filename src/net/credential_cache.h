#pragma once

#include "framework/text.h"

#include <map>
#include <set>

// What the user has answered in this run, by origin. It is never written anywhere, and it is used only
// under the request lock.
class CHttpCredentialCache
{
public:
    static CHttpCredentialCache& Instance();

    // Does nothing when an argument is null.
    void Put(const wchar_t* origin, const wchar_t* user, const wchar_t* password);
    bool Has(const CString& origin) const { return m_credentials.contains(origin); }
    // Leaves `user` and `password` alone when the origin has none.
    void Get(const CString& origin, CString& user, CString& password) const;

    void Trust(const CString& origin) { m_trustedOrigins.insert(origin); }
    bool IsTrusted(const CString& origin) const { return m_trustedOrigins.contains(origin); }

private:
    struct Credentials
    {
        CString user;
        CString password;
    };

    std::map<CString, Credentials> m_credentials;
    std::set<CString> m_trustedOrigins;
};

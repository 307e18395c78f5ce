#pragma once

#include "framework/lock.h"
#include "net/cloud_api_urls.h"

#include <forward_list>

// What the program has learnt from the cloud service. The application object derives from this.
class CloudAccess
{
public:
    // An instance is the one that CurrentCloudAccess answers for as long as it lives.
    CloudAccess();
    CloudAccess(const CloudAccess&) = delete;
    CloudAccess& operator=(const CloudAccess&) = delete;
    ~CloudAccess();

    // Asks the service for the endpoint table, unless that is known already.
    void EnsureCloudApiUrls();

    // The address's token, by a guest login the first time. Empty when none can be had. Any thread may ask.
    CString GetCloudAccessToken(const CString& email);

    // Read and replaced under g_csReviewStatus only.
    CloudApiUrls m_cloudApiUrls;

private:
    struct CachedToken
    {
        CString email;
        CString token;
    };

    CString FindToken(const CString& email);
    void StoreToken(const CString& email, const CString& token);
    CString LoginUrl() const;

    // Never held while another lock is asked for.
    CCriticalSection m_tokenLock;
    // A list grows by a single write, so even a terminated worker leaves it fit to be destroyed.
    std::forward_list<CachedToken> m_cloudTokens;
};

CloudAccess& CurrentCloudAccess();

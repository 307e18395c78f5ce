#pragma once

#include "net/cloud_api_urls.h"
#include "net/cloud_settings.h"
#include "net/http_command.h"

#include <string>

// Fetches the cloud service's endpoint table from CloudSettingsUrl.
class CCloudGetQuenorCloudAPICmd : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;

    void DecryptReply(const CString& reply, const CloudCipher& cipher);
    void ParseUrls(const std::string& json);

    // Empty when the reply could not be read, deciphered or parsed.
    const CloudApiUrls& Urls() const { return m_urls; }

private:
    CloudApiUrls m_urls;
};

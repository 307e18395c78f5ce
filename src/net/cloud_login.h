#pragma once

#include "net/http_command.h"

// Logs in to the cloud service as a guest.
class CCloudLogInCmd : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;
    bool BuildBody(CHttpPkgBuilder& builder) const override;

    void ParseReply(const CString& reply);

    const CString& Token() const { return m_token; }

    CString m_email;

private:
    CString m_token;
};

// False, with `token` untouched, when the request failed. A service that answers but grants nothing
// gives true and an empty token.
bool CloudLogIn(const CString& loginUrl, const CString& email, CString& token);

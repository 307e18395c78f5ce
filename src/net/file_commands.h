#pragma once

#include "net/http_command.h"

// Uploads a text, in the system's code page.
class CPutStringCommand : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;
    bool BuildBody(CHttpPkgBuilder& builder) const override;

    CString m_text;
};

class CDeleteFileCommand : public CHttpRPCCommand
{
public:
    using CHttpRPCCommand::CHttpRPCCommand;

    void Execute() override;
};

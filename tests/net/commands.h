#pragma once

#include "net/download_command.h"
#include "net/file_commands.h"
#include "net/propfind_command.h"
#include "support/printers.h"

#include <gmock/gmock.h>

// A base, so that the URL is there before the command that refers to it.
struct UrlHolder
{
    CHttpURL heldUrl;
};

// A command together with its URL, set up as the program sets its commands up, and keeping the codes.
template <typename Command>
struct Quiet : private UrlHolder, Command
{
    explicit Quiet(const CString& address) : UrlHolder{CHttpURL(address)}, Command(heldUrl)
    {
        this->m_reportErrors = false;
        this->m_errorInfo.emplace();
    }

    // True unless the command failed.
    bool Run()
    {
        this->Execute();
        return !this->Failed();
    }
};

using Put = Quiet<CPutStringCommand>;
using Delete = Quiet<CDeleteFileCommand>;
using Propfind = Quiet<CPropfindFileCommand>;
using Download = Quiet<CDownloadFileCmd>;

#pragma once

#include "framework/text.h"

#include <windows.h>

#include <functional>
#include <optional>

// Windows' own prompt for a user name and a password for one host. Used under the request lock.
class CCredentialPrompt
{
public:
    explicit CCredentialPrompt(const CString& host);

    // For Windows Vista and later, and for the versions before it.
    bool PromptSspi(HWND owner, CString& user, CString& password);
    bool PromptCredUI(HWND owner, CString& user, CString& password);

    CString Caption() const;
    // Tells the user's refusal from a prompt that could not be shown.
    bool Cancelled() const { return m_cancelled; }

private:
    // The server as Windows knows it.
    struct Target
    {
        CString name;
        CString package;
        // The name under which the older prompt files credentials.
        CString olderName;
    };

    // Shows the prompt once. It gets the owner and the error to mention, and answers a system error code.
    using Attempt = std::function<DWORD(HWND, DWORD)>;

    static std::optional<Target> FindTarget(const CString& host);
    bool Repeat(HWND owner, const Attempt& attempt);

    std::optional<Target> m_target;
    bool m_cancelled = false;
};

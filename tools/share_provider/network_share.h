#pragma once

#include "framework/text.h"

#include <windows.h>

// An empty share in the Wine prefix, which every program in the prefix reaches as \\server\share. It is
// removed, with all that is in it, at the end of the scope. Failures are thrown as std::runtime_error.
class NetworkShare
{
public:
    NetworkShare(const CString& server, const CString& share);
    NetworkShare(const NetworkShare&) = delete;
    NetworkShare& operator=(const NetworkShare&) = delete;
    ~NetworkShare();

    // \\server\share, without a closing backslash.
    const CString& Path() const { return m_path; }

    // Makes a folder in the share and answers its network path, without a closing backslash.
    CString AddFolder(const CString& name) const;

    // What connecting a folder of this share, given by its network path, comes to from now on.
    // ERROR_SESSION_CREDENTIAL_CONFLICT lasts until the connection is cancelled by force. An attempt
    // with CONNECT_INTERACTIVE is beyond this: Wine fails it without asking any provider.
    void SetAnswer(const CString& folder, DWORD answer) const;

private:
    void Remove() const;

    CString m_path;
    // Where Wine keeps the share's files.
    CString m_backingFolder;
};

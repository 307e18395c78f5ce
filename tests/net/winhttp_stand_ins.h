#pragma once

#include <windows.h>

// Answers of WinHTTP that no server can bring about under Wine: a reply that has to be fetched by
// sending the request again, and a refusal that comes from a failed sign-in. A few of WinHTTP's functions
// are replaced in the test program's imports, so the code under test stays as it ships; they pass
// everything on to the real ones and change only what they are told to.
class ScriptedWinHttp
{
public:
    ScriptedWinHttp();
    ScriptedWinHttp(const ScriptedWinHttp&) = delete;
    ScriptedWinHttp& operator=(const ScriptedWinHttp&) = delete;
    // From then on WinHTTP answers as it does by itself.
    ~ScriptedWinHttp();

    // The next `count` replies, once they have arrived, end in ERROR_WINHTTP_RESEND_REQUEST; a negative
    // count loses every reply.
    void LoseReplies(int count);
    // A reply of 403 leaves `error` as the thread's last error.
    void SetErrorAfterForbidden(DWORD error);

    // The sessions opened while this lives.
    int SessionsOpened() const;
};

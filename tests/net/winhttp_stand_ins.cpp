#include "winhttp_stand_ins.h"

#include <winhttp.h>

#include <atomic>

namespace {

std::atomic<int> g_lostReplies = 0;
std::atomic<DWORD> g_errorAfterForbidden = NO_ERROR;
std::atomic<int> g_sessions = 0;

// The stand-ins take the place of the import library's entries, so the real functions are found by
// name. Other imports have loaded the library already.
template <typename Function>
Function* Real(Function*, const char* name)
{
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"winhttp.dll"), name)));
}

} // namespace

// WinHTTP's header does not mark its functions as imported, so the linker takes these definitions.

HINTERNET WINAPI WinHttpOpen(LPCWSTR agent, DWORD access, LPCWSTR proxy, LPCWSTR bypass, DWORD flags)
{
    static const auto real = Real(&WinHttpOpen, "WinHttpOpen");
    ++g_sessions;
    return real(agent, access, proxy, bypass, flags);
}

BOOL WINAPI WinHttpReceiveResponse(HINTERNET request, LPVOID reserved)
{
    static const auto real = Real(&WinHttpReceiveResponse, "WinHttpReceiveResponse");
    if (!real(request, reserved))
        return FALSE;
    const int lost = g_lostReplies;
    if (lost == 0)
        return TRUE;
    if (lost > 0)
        g_lostReplies = lost - 1;
    SetLastError(ERROR_WINHTTP_RESEND_REQUEST);
    return FALSE;
}

BOOL WINAPI WinHttpQueryHeaders(HINTERNET request, DWORD info, LPCWSTR name, LPVOID buffer, LPDWORD size,
                                LPDWORD index)
{
    static const auto real = Real(&WinHttpQueryHeaders, "WinHttpQueryHeaders");
    if (!real(request, info, name, buffer, size, index))
        return FALSE;
    if (g_errorAfterForbidden != NO_ERROR && info == (WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER)
        && *static_cast<const DWORD*>(buffer) == HTTP_STATUS_FORBIDDEN)
        SetLastError(g_errorAfterForbidden);
    return TRUE;
}

ScriptedWinHttp::ScriptedWinHttp()
{
    g_sessions = 0;
}

ScriptedWinHttp::~ScriptedWinHttp()
{
    g_lostReplies = 0;
    g_errorAfterForbidden = NO_ERROR;
}

void ScriptedWinHttp::LoseReplies(int count)
{
    g_lostReplies = count;
}

void ScriptedWinHttp::SetErrorAfterForbidden(DWORD error)
{
    g_errorAfterForbidden = error;
}

int ScriptedWinHttp::SessionsOpened() const
{
    return g_sessions;
}

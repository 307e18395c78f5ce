#include "windows_stand_ins.h"

#include <winnetwk.h>

#include <atomic>

namespace {

std::atomic<bool> g_online = true;
std::atomic<DWORD> g_signInResult = NO_ERROR;

BOOL WINAPI GetConnectedState(DWORD*, DWORD)
{
    return g_online;
}

} // namespace

// The linker takes these two in place of what the import libraries have. The first call goes through a
// pointer, since its header marks it as imported.
decltype(&GetConnectedState) g_onlineImport asm("__imp__InternetGetConnectedState@8") = GetConnectedState;

DWORD WINAPI WNetAddConnection2W(NETRESOURCEW* resource, const wchar_t* password, const wchar_t* user,
                                 DWORD flags)
{
    const DWORD result = WNetAddConnection3W(nullptr, resource, password, user, flags & ~CONNECT_INTERACTIVE);
    return result == NO_ERROR && (flags & CONNECT_INTERACTIVE) ? g_signInResult.load() : result;
}

void SetComputerOnline(bool online)
{
    g_online = online;
}

void SetShareSignInResult(DWORD result)
{
    g_signInResult = result;
}

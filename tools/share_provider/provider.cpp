// A network provider for Wine. It connects any folder that exists, unless a program has asked for
// another answer.

#include "answers.h"

#include <windows.h>

#include <winnetwk.h>

// The header does not give its functions C linkage itself.
extern "C"
{
#include <npapi.h>
}

namespace {

constexpr wchar_t kServiceName[] = L"OakmereShares";
constexpr wchar_t kProviderKey[] = LR"(System\CurrentControlSet\Services\OakmereShares\NetworkProvider)";
constexpr wchar_t kOrderKey[] = LR"(System\CurrentControlSet\Control\NetworkProvider\Order)";

DWORD AskedAnswer(const CString& folder)
{
    DWORD answer = 0;
    DWORD size = sizeof answer;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, share_answers::KeyOf(folder),
                                        share_answers::kValue, RRF_RT_REG_DWORD, nullptr, &answer, &size);
    return status == ERROR_SUCCESS ? answer : WN_SUCCESS;
}

bool IsNetworkFolder(const CString& path)
{
    if (!path.View().starts_with(LR"(\\)"))
        return false;
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SetMachineText(const wchar_t* key, const wchar_t* value, const CString& text)
{
    const DWORD size = (text.GetLength() + 1) * sizeof(wchar_t);
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key, value, REG_SZ, text.GetString(), size) == ERROR_SUCCESS;
}

CString OwnPath()
{
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       kServiceName, &self);
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(self, path, MAX_PATH);
    return path;
}

bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace

extern "C" DWORD APIENTRY NPGetCaps(DWORD question)
{
    switch (question) {
    case WNNC_SPEC_VERSION:
        return WNNC_SPEC_VERSION51;
    case WNNC_NET_TYPE:
        return WNNC_NET_LANMAN;
    case WNNC_CONNECTION:
        return WNNC_CON_ADDCONNECTION3 | WNNC_CON_CANCELCONNECTION;
    default:
        return 0;
    }
}

extern "C" DWORD APIENTRY NPAddConnection3(HWND, NETRESOURCEW* resource, wchar_t*, wchar_t*, DWORD)
{
    const CString folder = resource->lpRemoteName;
    return IsNetworkFolder(folder) ? AskedAnswer(folder) : ERROR_BAD_NETPATH;
}

extern "C" DWORD APIENTRY NPCancelConnection(wchar_t* folder, BOOL force)
{
    if (AskedAnswer(folder) != ERROR_SESSION_CREDENTIAL_CONFLICT)
        return WN_NOT_CONNECTED;
    if (!force)
        return WN_OPEN_FILES;
    RegDeleteKeyValueW(HKEY_CURRENT_USER, share_answers::KeyOf(folder), share_answers::kValue);
    return WN_SUCCESS;
}

extern "C" HRESULT WINAPI DllRegisterServer()
{
    // On Windows this would put the real providers out of work.
    if (!RunsUnderWine())
        return E_NOTIMPL;

    const bool registered = SetMachineText(kProviderKey, L"Name", L"Oakmere stand-in shares")
                            && SetMachineText(kProviderKey, L"ProviderPath", OwnPath())
                            && SetMachineText(kOrderKey, L"ProviderOrder", kServiceName);
    return registered ? S_OK : E_FAIL;
}

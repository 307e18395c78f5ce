#include "env/host_environment.h"

#include "env/app_state.h"
#include "framework/handles.h"

#include <shlobj.h>

#include <vector>

namespace {

constexpr DWORD kMachineValueBytes = 511;
constexpr DWORD kUserValueBytes = 260;

CString ProductName(bool editor)
{
    return editor ? L"Quenor Atelier" : L"Quenor Lookout";
}

CString UnderVendor(const CString& parent)
{
    return parent + L"\\Quenor Software\\";
}

CString LayoutName(bool continuous)
{
    return continuous ? L"Continuous" : L"Classic";
}

// A failure is left to those who use the folder; it usually means that the folder is there.
CString Created(const CString& folder)
{
    CreateDirectoryW(folder, nullptr);
    return folder;
}

bool HostIsEditor()
{
    return CurrentApp().m_bHostIsEditor != 0;
}

} // namespace

std::optional<CString> ReadRegistryString(HKEY root, const CString& path, const CString& name, DWORD maxBytes)
{
    // A stored text need not have a terminator, so there is always a zero beyond it.
    std::vector<wchar_t> text(maxBytes / sizeof(wchar_t) + 2);
    UniqueKey key;
    if (RegOpenKeyExW(root, path, 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS
        || RegQueryValueExW(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                            &maxBytes)
               != ERROR_SUCCESS)
        return std::nullopt;
    return text.data();
}

CString ReadMachineRegistryString(const CString& key, const CString& name, const CString& fallback)
{
    return ReadRegistryString(HKEY_LOCAL_MACHINE, key, name, kMachineValueBytes).value_or(fallback);
}

CString ReadUserRegistryString(const CString& key, const CString& name)
{
    return ReadRegistryString(HKEY_CURRENT_USER, key, name, kUserValueBytes).value_or(CString());
}

CString HostMachineKey(bool editor)
{
    return UnderVendor(L"SOFTWARE") + ProductName(editor);
}

bool IsContinuousLayout(bool editor)
{
    constexpr wchar_t name[] = L"bContinue";
    constexpr wchar_t yes[] = L"1";
    CString value = ReadMachineRegistryString(HostMachineKey(editor), name, {});
    if (value.IsEmpty())
        value =
            ReadMachineRegistryString(UnderVendor(L"SOFTWARE\\WOW6432Node") + ProductName(editor), name, yes);
    return value == yes;
}

CString HostProductSubPath(bool editor)
{
    const bool continuous = IsContinuousLayout(editor);
    return ProductName(editor) + L"\\" + LayoutName(continuous) + (continuous ? L"" : L"\\14.0");
}

CString HostRegistryRoot(bool editor)
{
    return UnderVendor(L"SOFTWARE") + HostProductSubPath(editor) + L"\\";
}

CString AppDataLayoutFolder(bool editor)
{
    wchar_t appData[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, FALSE))
        return {};
    return Created(Created(UnderVendor(appData)) + LayoutName(IsContinuousLayout(editor)) + L"\\");
}

CString AppDataProductFolder(bool editor)
{
    const CString layout = AppDataLayoutFolder(editor);
    return layout.IsEmpty() ? layout : Created(layout + ProductName(editor) + L"\\");
}

CString GetCollabDataFolder()
{
    const CString product = AppDataProductFolder(HostIsEditor());
    return product.IsEmpty() ? product : product + L"ShareReview\\Collab\\";
}

CString ReadHostIdentity(const CString& name)
{
    return ReadUserRegistryString(HostRegistryRoot(HostIsEditor()) + L"Preferences\\Identity", name);
}

#include "support/host_profile.h"

#include "env/host_environment.h"
#include "framework/handles.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <shlobj.h>
#include <shlwapi.h>

#include <stdexcept>

namespace {

void RemoveHostData()
{
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        SHDeleteKeyW(root, L"SOFTWARE\\Quenor Software");
        SHDeleteKeyW(root, L"SOFTWARE\\WOW6432Node\\Quenor Software");
    }
    wchar_t appData[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathW(nullptr, appData, CSIDL_APPDATA, TRUE));
    RemoveTestFolder(CString(appData) + L"\\Quenor Software");
}

} // namespace

void WriteRegistryString(HKEY root, const CString& key, const CString& name, const CString& text)
{
    const DWORD size = (text.GetLength() + 1) * sizeof(wchar_t);
    UniqueKey opened;
    ASSERT_EQ(RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, opened.put(), nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueExW(opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()), size),
        ERROR_SUCCESS);
}

CleanHostData::CleanHostData()
{
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        throw std::runtime_error("this test erases the host's data, so it runs only in a Wine prefix");
    RemoveHostData();
}

CleanHostData::~CleanHostData()
{
    RemoveHostData();
}

HostProfile::HostProfile(bool editor)
{
    m_bHostIsEditor = editor;
}

void HostProfile::SetUserEmail(const CString& address)
{
    WriteRegistryString(HKEY_CURRENT_USER, HostRegistryRoot(m_bHostIsEditor) + L"Preferences\\Identity",
                        kIdentityEmailAddress, address);
    m_strUserEmail = address;
}

#include "ui/folder_store.h"

#include "env/app_state.h"
#include "env/host_environment.h"
#include "framework/handles.h"

#include <algorithm>
#include <optional>

namespace {

constexpr DWORD kMaxValueNameUnits = 256;
constexpr DWORD kMaxFolderBytes = 1000;

// What a text of the sync data loses at its ends: the host's file gives a name back without them.
bool IsLostAtAnEnd(wchar_t unit)
{
    return unit <= L' ';
}

std::wstring_view AsTheHostsFileKeepsIt(const CString& name)
{
    std::wstring_view text = name.View();
    while (!text.empty() && IsLostAtAnEnd(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsLostAtAnEnd(text.back()))
        text.remove_suffix(1);
    return text;
}

struct StoredFolder
{
    CString valueName;
    CString name;
};

CString FolderKeyPath(bool sent)
{
    return HostRegistryRoot(CurrentApp().m_bHostIsEditor)
           + L"plugins\\SharedReview\\Collab\\cWorkflowFolders\\"
           + (sent ? L"fSentReviews\\" : L"fJoinedReviews\\");
}

UniqueKey OpenFolderKey(bool sent, REGSAM access)
{
    UniqueKey key;
    RegOpenKeyExW(HKEY_CURRENT_USER, FolderKeyPath(sent), 0, access, key.put());
    return key;
}

// The empty text for a missing value; nothing for one that is no text or does not fit.
std::optional<CString> ReadFolderValue(HKEY key, const CString& valueName)
{
    wchar_t text[kMaxFolderBytes / sizeof(wchar_t) + 1] = {};
    DWORD size = kMaxFolderBytes;
    DWORD type = REG_NONE;
    const LSTATUS status =
        RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    if (status == ERROR_FILE_NOT_FOUND)
        return CString();
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    return CString(text);
}

std::vector<StoredFolder> ReadStoredFolders(HKEY key)
{
    std::vector<StoredFolder> folders;
    for (DWORD index = 0; key; ++index) {
        wchar_t valueName[kMaxValueNameUnits];
        DWORD length = kMaxValueNameUnits;
        const LSTATUS status =
            RegEnumValueW(key, index, valueName, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            break;
        if (const std::optional<CString> name = ReadFolderValue(key, valueName); name && !name->IsEmpty())
            folders.push_back({valueName, *name});
    }
    return folders;
}

} // namespace

CStringArray ReadFoldersFromRegistry(bool sent)
{
    CStringArray names;
    for (const StoredFolder& folder : ReadStoredFolders(OpenFolderKey(sent, KEY_QUERY_VALUE).get())) {
        if (!HasFolderName(names, folder.name))
            names.push_back(folder.name);
    }
    return names;
}

void AddFolderToRegistry(const CString& name, bool sent)
{
    // A name too long to be read back would be stored once more at every reload.
    const DWORD size = (name.GetLength() + 1) * sizeof(wchar_t);
    if (size > kMaxFolderBytes)
        return;

    UniqueKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, FolderKeyPath(sent), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.put(), nullptr)
        != ERROR_SUCCESS)
        return;

    // Among one number more than there are values, one is free.
    DWORD count = 0;
    RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                     nullptr, nullptr, nullptr);
    for (DWORD number = 0; number <= count; ++number) {
        const CString valueName = L"T" + std::to_wstring(number);
        if (const std::optional<CString> held = ReadFolderValue(key.get(), valueName);
            held && held->IsEmpty()) {
            RegSetValueExW(key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(name.GetString()),
                           size);
            return;
        }
    }
}

void RemoveFolderFromRegistry(const CString& name, bool sent)
{
    const UniqueKey key = OpenFolderKey(sent, KEY_QUERY_VALUE | KEY_SET_VALUE);
    for (const StoredFolder& folder : ReadStoredFolders(key.get())) {
        if (FolderNamesEqual(folder.name, name))
            RegDeleteValueW(key.get(), folder.valueName);
    }
}

bool FolderNamesEqual(const CString& left, const CString& right)
{
    return CString(AsTheHostsFileKeepsIt(left)).EqualsNoCase(CString(AsTheHostsFileKeepsIt(right)));
}

bool FolderNameLess(const CString& left, const CString& right)
{
    return left < right;
}

CStringArray::const_iterator FindFolderName(const CStringArray& names, const CString& name)
{
    return std::ranges::find_if(names, [&](const CString& listed) { return FolderNamesEqual(listed, name); });
}

bool HasFolderName(const CStringArray& names, const CString& name)
{
    return FindFolderName(names, name) != names.end();
}

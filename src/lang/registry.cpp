#include "lang/registry.h"

#include "env/host_environment.h"
#include "framework/handles.h"

namespace {

constexpr DWORD kMaxValueBytes = 260;

} // namespace

bool LangRegValueExists(HKEY root, const CString& key, const wchar_t* name)
{
    return ReadRegistryString(root, key, name, kMaxValueBytes).has_value();
}

CString LangRegReadString(HKEY root, const CString& key, const wchar_t* name)
{
    return ReadRegistryString(root, key, name, kMaxValueBytes).value_or(CString{});
}

bool LangRegWriteString(HKEY root, const CString& key, const wchar_t* name, const CString& text)
{
    UniqueKey opened;
    const DWORD size = (text.GetLength() + 1) * sizeof(wchar_t);
    return RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, opened.put(), nullptr)
               == ERROR_SUCCESS
           && RegSetValueExW(opened.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                             size)
                  == ERROR_SUCCESS;
}

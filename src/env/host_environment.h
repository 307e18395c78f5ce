#pragma once

#include "framework/text.h"

#include <windows.h>

#include <optional>

// Where the host keeps its settings and data. `editor` tells the editing edition from the viewing one.
// Nothing is cached, because the host may change any of it while this program runs.

// The identity value that holds the user's e-mail address.
inline constexpr wchar_t kIdentityEmailAddress[] = L"csEmailAddress";

// None when the value is missing or too long. Whatever its type, what it holds is taken as UTF-16.
std::optional<CString> ReadRegistryString(HKEY root, const CString& path, const CString& name,
                                          DWORD maxBytes);
// A text under HKEY_LOCAL_MACHINE; `fallback` when it is missing or longer than 511 bytes.
CString ReadMachineRegistryString(const CString& key, const CString& name, const CString& fallback);
// A text under HKEY_CURRENT_USER; empty when it is missing or longer than 260 bytes.
CString ReadUserRegistryString(const CString& key, const CString& name);

// The edition's key under HKEY_LOCAL_MACHINE, without a closing backslash.
CString HostMachineKey(bool editor);
// The host is installed either in the Continuous layout or in the Classic one.
bool IsContinuousLayout(bool editor);
CString HostProductSubPath(bool editor);
// The edition's key under HKEY_CURRENT_USER, ending in a backslash.
CString HostRegistryRoot(bool editor);

// The folders end in a backslash, and are empty when the user has no application-data folder. These two
// are created when they are missing.
CString AppDataLayoutFolder(bool editor);
CString AppDataProductFolder(bool editor);

// These two are for the edition that started the program. The review data folder is not created.
CString GetCollabDataFolder();
CString ReadHostIdentity(const CString& name);

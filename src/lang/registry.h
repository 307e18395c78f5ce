#pragma once

#include "framework/text.h"

#include <windows.h>

// The host's language settings. A value too long to be such a setting counts as missing.

bool LangRegValueExists(HKEY root, const CString& key, const wchar_t* name);
// Empty when the value is missing.
CString LangRegReadString(HKEY root, const CString& key, const wchar_t* name);
// Creates the key when it is missing.
bool LangRegWriteString(HKEY root, const CString& key, const wchar_t* name, const CString& text);

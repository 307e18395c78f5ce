#pragma once

#include "framework/text.h"

#include <string>
#include <string_view>

// Both convert the whole text, zeros included, and put U+FFFD in place of what is invalid.
std::string ToUtf8(const CString& text);
CString Utf8ToWide(std::string_view bytes);

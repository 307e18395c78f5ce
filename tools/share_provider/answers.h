#pragma once

#include "framework/text.h"

// How a program tells the provider what to answer. It goes through the registry because the provider
// runs inside whichever process connects.
namespace share_answers {

// A number under a folder's key.
constexpr wchar_t kValue[] = L"Answer";

// The key, under HKEY_CURRENT_USER, for a folder such as \\server\share\reviews.
inline CString KeyOf(const CString& folder)
{
    return LR"(Software\OakmereShareProvider)" + folder.Mid(1).TrimRight(L'\\');
}

} // namespace share_answers

#pragma once

#include "core/wide_str.h"
#include "framework/text.h"

// Between the core library's strings and the framework's. Both keep zeros inside the text.

inline CString ToText(const CQN_WideStr& text)
{
    return CString(text.View());
}

inline CQN_WideStr ToCoreText(const CString& text)
{
    return text.View();
}

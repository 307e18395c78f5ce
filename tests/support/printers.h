#pragma once

#include "framework/text.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets a failed comparison show the text, where GoogleTest would show the object's bytes.
inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << testing::PrintToString(std::wstring(text.View()));
}

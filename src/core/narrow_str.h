#pragma once

#include "core/basic_str.h"

class CQN_WideStr;
struct CQN_CodePageMap;

// A string of bytes: a name, UTF-8, text in a code page, or binary data.
class CQN_NarrowStr : public CQN_BasicStr<char>
{
public:
    using CQN_BasicStr::CQN_BasicStr;

    static CQN_NarrowStr FromBytes(const void* bytes, int length);
    // The text in the system's ANSI code page.
    static CQN_NarrowStr FromUnicode(const wchar_t* text, int length = -1);
    static CQN_NarrowStr FromUnicode(const CQN_WideStr& text);
    // A null map stands for the system's ANSI code page.
    void AssignConverted(const CQN_WideStr& text, const CQN_CodePageMap* map = nullptr);

    bool Equals(CQN_NarrowView other) const { return View() == other; }
    // Only the letters A to Z have a case here.
    bool EqualsNoCase(CQN_NarrowView other) const;

    CQN_WideStr DecodeUtf8() const;
};

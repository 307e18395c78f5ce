#pragma once

#include "core/basic_str.h"
#include "core/narrow_str.h"

#include <cstdarg>

// A string of UTF-16 units. Positions and counts outside the text are cut to fit. Only the letters
// A to Z have a case here.
class CQN_WideStr : public CQN_BasicStr<wchar_t>
{
public:
    using CQN_BasicStr::CQN_BasicStr;

    bool EqualsString(const CQN_WideStr& other) const { return *this == other; }
    bool EqualsText(const wchar_t* text) const { return *this == text; }
    bool EqualsView(CQN_WideView text) const { return *this == text; }
    // Negative, zero or positive. Both texts end at their first zero.
    int CompareNoCase(const wchar_t* text) const;

    // These answer -1 when there is no match.
    int Find(const wchar_t* text, int start = 0) const;
    int FindChar(wchar_t unit, int start = 0) const;

    CQN_WideStr Left(int count) const;
    CQN_WideStr Right(int count) const;
    CQN_WideStr Mid(int first, int count) const;
    CQN_WideStr MidFrom(int first) const;

    void MakeLower();
    void SetAt(int index, wchar_t unit);
    // Answers the length that remains.
    int Delete(int index, int count);

    // As printf in Microsoft's dialect: "%s" takes UTF-16 text and "%S" takes bytes. "%n" writes nothing.
    // An absurd width or precision gives the text "Bad width" or "Bad precision".
    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list arguments);

    CQN_NarrowStr EncodeUtf8() const;
};

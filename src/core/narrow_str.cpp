#include "core/narrow_str.h"

#include "core/ascii.h"
#include "core/code_pages.h"
#include "core/utf8_decoder.h"
#include "core/wide_str.h"

#include <algorithm>

CQN_NarrowStr CQN_NarrowStr::FromBytes(const void* bytes, int length)
{
    return CQN_NarrowStr(static_cast<const char*>(bytes), std::max(length, 0));
}

CQN_NarrowStr CQN_NarrowStr::FromUnicode(const wchar_t* text, int length)
{
    return FromUnicode(CQN_WideStr(text, length));
}

CQN_NarrowStr CQN_NarrowStr::FromUnicode(const CQN_WideStr& text)
{
    CQN_NarrowStr converted;
    converted.AssignConverted(text);
    return converted;
}

void CQN_NarrowStr::AssignConverted(const CQN_WideStr& text, const CQN_CodePageMap* map)
{
    *this = (map ? map : QN_GetCharMap(0))->toNarrow(text);
}

bool CQN_NarrowStr::EqualsNoCase(CQN_NarrowView other) const
{
    return std::ranges::equal(View(), other, {}, QN_ToLowerAscii<char>, QN_ToLowerAscii<char>);
}

CQN_WideStr CQN_NarrowStr::DecodeUtf8() const
{
    CQN_Utf8Decoder decoder;
    decoder.InputBytes(View());
    return decoder.Text();
}

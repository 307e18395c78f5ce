#pragma once

// Unlike the C run time's, this does not depend on the locale.
template <typename Char>
constexpr Char QN_ToLowerAscii(Char character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

#pragma once

#include <string_view>

// Text that is passed without being copied. A view owns nothing and need not end in a zero.
using CQN_NarrowView = std::string_view;
using CQN_WideView = std::wstring_view;

// Measures the text when the length is negative. Null is taken for "".
template <typename Char>
constexpr std::basic_string_view<Char> QN_ViewOf(const Char* text, int length = -1)
{
    if (!text)
        return {};
    return {text, length < 0 ? std::char_traits<Char>::length(text) : static_cast<std::size_t>(length)};
}

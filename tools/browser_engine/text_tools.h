#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::wstring_view kWhiteSpace = L" \t\r\n\f";

// The pieces between any of the separators, without white space around them. None is empty.
std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separators);

// Takes the text before `end` from the front of `rest`, and drops `end`; without one, takes it all.
std::wstring_view TakeUntil(std::wstring_view& rest, std::wstring_view end);

// The text of a UTF-8 file; nothing when it cannot be opened.
std::optional<std::wstring> ReadTextFile(const std::wstring& path);

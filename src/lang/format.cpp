#include "lang/format.h"

#include "core/wide_str.h"
#include "framework/core_text.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::wstring_view kTypes = L"aAeEfgGcCdiopsSuxX";
constexpr std::wstring_view kFlags = L" +-#0";
constexpr std::wstring_view kDigits = L"0123456789";
constexpr std::wstring_view kMarkerStart = L"%[";
constexpr std::size_t kMaxMarkers = 254;

// How a conversion may end, after its flags, width and precision.
constexpr std::wstring_view kNumberEndings[] = {L"d",  L"i",  L"o",  L"u",  L"x",  L"X",
                                                L"ld", L"li", L"lo", L"lu", L"lx", L"lX"};
constexpr std::wstring_view kTextEndings[] = {L"s", L"ls"};

struct Conversion
{
    // The text between the conversion before and this one.
    std::wstring lead;
    // From the "%" to the type character.
    std::wstring_view pattern;
    std::optional<std::size_t> marker;
};

struct ParsedFormat
{
    std::vector<Conversion> conversions;
    std::wstring tail;
};

bool Skip(std::wstring_view& text, std::wstring_view start)
{
    const bool found = text.starts_with(start);
    if (found)
        text.remove_prefix(start.size());
    return found;
}

std::wstring_view Take(std::wstring_view& text, std::size_t count)
{
    const std::wstring_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

std::wstring_view TakeAnyOf(std::wstring_view& text, std::wstring_view units)
{
    return Take(text, text.find_first_not_of(units));
}

std::optional<std::size_t> TakeMarker(std::wstring_view& text)
{
    std::wstring_view rest = text;
    if (!Skip(rest, kMarkerStart))
        return std::nullopt;
    const std::wstring digits{TakeAnyOf(rest, kDigits)};
    if (digits.empty())
        return std::nullopt;
    Skip(rest, L"]");
    text = rest;
    constexpr int kDecimal = 10;
    return std::wcstoul(digits.c_str(), nullptr, kDecimal);
}

ParsedFormat Parse(std::wstring_view format)
{
    ParsedFormat parsed;
    while (!format.empty()) {
        if (Skip(format, L"%%")) {
            parsed.tail += L'%';
        } else if (!format.starts_with(L'%') || format == L"%" || format.starts_with(kMarkerStart)) {
            parsed.tail += Take(format, 1);
        } else {
            // Without a type character it takes all the rest, and will fit no argument.
            const std::size_t type = std::min(format.find_first_of(kTypes), format.size());
            const std::wstring_view pattern = Take(format, type + 1);
            parsed.conversions.push_back({std::exchange(parsed.tail, {}), pattern, TakeMarker(format)});
        }
    }
    return parsed;
}

// For each conversion the 1-based position of its argument; none when the markers are invalid.
std::optional<std::vector<std::size_t>> ArgumentPositions(const std::vector<Conversion>& conversions)
{
    std::vector<std::size_t> inOrder(conversions.size());
    std::iota(inOrder.begin(), inOrder.end(), 1);

    std::vector<std::size_t> marked;
    for (const Conversion& conversion : conversions) {
        if (conversion.marker)
            marked.push_back(*conversion.marker);
    }
    if (marked.empty())
        return inOrder;
    if (marked.size() > kMaxMarkers || !std::ranges::is_permutation(marked, inOrder))
        return std::nullopt;
    return marked;
}

std::wstring_view EndingOf(std::wstring_view pattern)
{
    Skip(pattern, L"%");
    TakeAnyOf(pattern, kFlags);
    TakeAnyOf(pattern, kDigits);
    if (Skip(pattern, L"."))
        TakeAnyOf(pattern, kDigits);
    return pattern;
}

std::optional<CString> Convert(std::wstring_view pattern, const LangArgument& argument)
{
    const std::wstring_view ending = EndingOf(pattern);
    const int* number = std::get_if<int>(&argument);
    const CString* text = std::get_if<CString>(&argument);

    CQN_WideStr result;
    if (number && std::ranges::count(kNumberEndings, ending))
        result.Format(CString{pattern}, *number);
    else if (text && std::ranges::count(kTextEndings, ending))
        result.Format(CString{pattern}, text->GetString());
    else
        return std::nullopt;
    return ToText(result);
}

} // namespace

std::optional<CString> LangFormatString(const CString& format, LangArguments arguments)
{
    const ParsedFormat parsed = Parse(format.View());
    const auto positions = ArgumentPositions(parsed.conversions);
    if (!positions)
        return CString{};
    if (positions->size() > arguments.size())
        return std::nullopt;

    CString result;
    auto position = positions->begin();
    for (const Conversion& conversion : parsed.conversions) {
        const std::optional<CString> converted =
            Convert(conversion.pattern, arguments.begin()[*position++ - 1]);
        if (!converted)
            return std::nullopt;
        result += CString{conversion.lead} + *converted;
    }
    return result + parsed.tail;
}

#include "env/address_lists.h"

#include <algorithm>
#include <ranges>

namespace {

constexpr wchar_t kSeparator = L';';

} // namespace

void SplitList(const CString& list, CStringArray& pieces)
{
    pieces.clear();
    for (const auto piece : std::views::split(list.View(), kSeparator)) {
        if (!piece.empty())
            pieces.emplace_back(std::wstring_view(piece.begin(), piece.end()));
    }
}

CString MergeLists(const CString& first, const CString& second)
{
    if (first.IsEmpty())
        return second;

    CStringArray known;
    CStringArray offered;
    SplitList(first, known);
    SplitList(second, offered);

    CString merged = first;
    for (const CString& piece : offered) {
        if (std::ranges::find(known, piece) == known.end()) {
            merged += kSeparator;
            merged += piece;
        }
    }
    return merged;
}

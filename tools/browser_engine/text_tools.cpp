#include "browser_engine/text_tools.h"

#include "env/utf8.h"
#include "framework/file.h"

#include <algorithm>

std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separators)
{
    std::vector<std::wstring_view> pieces;
    while (!text.empty()) {
        const std::wstring_view piece = text.substr(0, text.find_first_of(separators));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const size_t first = piece.find_first_not_of(kWhiteSpace);
        if (first != piece.npos)
            pieces.push_back(piece.substr(first, piece.find_last_not_of(kWhiteSpace) + 1 - first));
    }
    return pieces;
}

std::wstring_view TakeUntil(std::wstring_view& rest, std::wstring_view end)
{
    const std::wstring_view taken = rest.substr(0, rest.find(end));
    rest.remove_prefix(std::min(taken.size() + end.size(), rest.size()));
    return taken;
}

std::optional<std::wstring> ReadTextFile(const std::wstring& path)
{
    constexpr wchar_t kByteOrderMark = L'\uFEFF';

    CFile file;
    if (!file.Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        return std::nullopt;
    std::wstring text(Utf8ToWide(file.ReadAll()).View());
    if (text.starts_with(kByteOrderMark))
        text.erase(0, 1);
    return text;
}

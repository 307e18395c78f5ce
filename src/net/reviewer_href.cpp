#include "net/reviewer_href.h"

namespace {

// Each of these three sets holds the one before it.

bool IsSuffixUnit(wchar_t unit)
{
    return (unit >= L'a' && unit <= L'z') || (unit >= L'A' && unit <= L'Z') || unit == L'.';
}

bool IsDomainUnit(wchar_t unit)
{
    return IsSuffixUnit(unit) || (unit >= L'0' && unit <= L'9') || unit == L'-';
}

bool IsNameUnit(wchar_t unit)
{
    return IsDomainUnit(unit) || unit == L'_';
}

// Any unit but a line break, then "xml".
bool StartsWithExtension(std::wstring_view text)
{
    constexpr std::wstring_view kLineBreaks = L"\n\r\u2028\u2029";
    return !text.empty() && kLineBreaks.find(text.front()) == text.npos && text.substr(1).starts_with(L"xml");
}

} // namespace

bool IsReviewerFileHref(std::wstring_view href)
{
    // Where the domain would begin: after the first "at" from which only domain units lead up to here.
    std::size_t domain = href.npos;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (!IsDomainUnit(href[i]))
            domain = href.npos;
        else if (i > domain && IsSuffixUnit(href[i]) && StartsWithExtension(href.substr(i + 1)))
            return true;
        else if (domain == href.npos && i >= 2 && href.substr(i - 1).starts_with(L"at")
                 && IsNameUnit(href[i - 2]))
            domain = i + 1;
    }
    return false;
}

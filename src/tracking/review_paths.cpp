#include "tracking/review_paths.h"

namespace {

using namespace std::string_view_literals;

constexpr std::wstring_view kMacScheme = L"MacReview:";
constexpr std::wstring_view kFeedExtension = L".xml";
constexpr std::wstring_view kAtInFileName = L".at.";

} // namespace

CString MacReviewToUnc(const CString& path)
{
    const CString start = CString(kMacScheme) + L"//";
    if (!path.Left(start.GetLength()).EqualsNoCase(start))
        return path;
    return path.Mid(kMacScheme.size()).Replace(L"/", L"\\");
}

CString ReviewerFileName(const CString& address)
{
    return CString(address).Replace(L"@", kAtInFileName) + CString(kFeedExtension);
}

CString AddressOfReviewerFile(const CString& fileName)
{
    const int stemLength = fileName.GetLength() - kFeedExtension.size();
    if (!fileName.Mid(stemLength).EqualsNoCase(CString(kFeedExtension)))
        return {};
    return fileName.Left(stemLength).Replace(kAtInFileName, L"@");
}

bool IsPlainName(const CString& name)
{
    // Windows drops blanks and dots from the end of a name, so ".. " goes up just as ".." does.
    const bool hasSubstance = name.View().find_first_not_of(L". ") != std::wstring_view::npos;
    return hasSubstance && name.View().find_first_of(L"\\/:\0"sv) == std::wstring_view::npos;
}

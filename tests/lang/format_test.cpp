#include "lang/format.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// Every case gets a number and then a text, which itself looks like a format.
std::optional<CString> Format(const CString& format)
{
    return LangFormatString(format, {5, CString(L"%d")});
}

TEST(LangFormat, FillsConversionsInTheOrderOfTheirMarkers)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},
        {L"%d of %s", L"5 of %d"},
        {L"%d%[1] of %s%[2]", L"5 of %d"},
        {L"%s%[2] of %d%[1].", L"%d of 5."},
        {L"%s%[2] of %d%[1", L"%d of 5"},
        {L"%03d|%-4ls|", L"005|%d  |"},
        {L"%d%% or %%[1] or %[x] or %", L"5% or %[1] or %[x] or %"},
        {L"only %u", L"only 5"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Format(format), CString(expected));
}

TEST(LangFormat, InvalidMarkersGiveTheEmptyText)
{
    for (const CString format : {L"%d%[1] %s", L"%d%[2] %s%[2]", L"%d%[0] %s%[1]", L"%d%[1] %s%[3]",
                                 L"%s%[2]", L"%d%[4294967297] %s%[2]"})
        EXPECT_EQ(Format(format), CString()) << testing::PrintToString(format);
}

TEST(LangFormat, ConversionsThatDoNotFitGiveNoResult)
{
    for (const CString format : {L"%s", L"%d %d", L"%d %s %s", L"%d%[2] %s%[1]", L"%d %S", L"%d %hs", L"%f",
                                 L"%I64d", L"%lld", L"%*d", L"%d %.*s", L"%n", L"%n %d", L"%p", L"%1$d"})
        EXPECT_EQ(Format(format), std::nullopt) << testing::PrintToString(format);
}

} // namespace

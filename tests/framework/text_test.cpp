#include "framework/text.h"

#include "support/printers.h"

TEST(Text, CutsPositionsAndCountsToFit)
{
    const CString text = L"abcdef";
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Left(10), L"abcdef");
    EXPECT_EQ(text.Right(2), L"ef");
    EXPECT_EQ(text.Right(10), L"abcdef");
    EXPECT_EQ(text.Mid(4, 10), L"ef");
    EXPECT_EQ(text.Mid(7), L"");
}

TEST(Text, ReplacesInOnePassFromTheLeft)
{
    EXPECT_EQ(CString(L"a@b@").Replace(L"@", L".@."), L"a.@.b.@.");
    EXPECT_EQ(CString(L"///").Replace(L"//", L"/"), L"//");
}

TEST(Text, IgnoresCaseBeyondAscii)
{
    EXPECT_TRUE(CString(L"Entwürfe").EqualsNoCase(L"ENTWÜRFE"));
    EXPECT_FALSE(CString(L"Draft").EqualsNoCase(L"Drafts"));
}

#include "net/http_url.h"
#include "support/printers.h"

TEST(UrlDecode, DecodesOnlyWhatItKnows)
{
    const std::pair<CString, CString> cases[] = {
        {L"", L""},
        {L"a%20b%3f%40%7B%27", L"a b?@{'"},
        {L"%09%1E%1F%7F", L"\t\x1E%1F\x7F"},
        {L"%2F%25%3A%41%zz%2", L"%2F%25%3A%41%zz%2"},
        {L"%2F%20", L"%2F "},
        {L"%2520", L"%2520"},
        {L"%c3%A9%E6%97%A5%F0%9F%98%80", L"\u00E9\u65E5\U0001F600"},
        // Cut short, without a lead byte, overlong, a surrogate, and too long.
        {L"%E6%97x", L"%E6%97x"},
        {L"%A9%C3%C3%A9", L"%A9%C3\u00E9"},
        {L"%C0%AF", L"%C0%AF"},
        {L"%ED%A0%80", L"%ED%A0%80"},
        {L"%F8%88%80%80%80", L"%F8%88%80%80%80"},
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(UrlDecode(text).value_or(L"(failed)"), decoded);
}

TEST(HttpUrl, SplitsAfterDecoding)
{
    const CHttpURL url(L"HTTPS://host.example:8443/a%20b/c%3Fx=1");
    EXPECT_EQ(url.GetHostName(), L"host.example");
    EXPECT_EQ(url.GetPort(), 8443);
    EXPECT_EQ(url.GetPath(), L"/a b/c");
    EXPECT_EQ(url.GetExtraInfo(), L"?x=1");
    EXPECT_EQ(url.GetOrigin(), L"HTTPS://host.example:8443");
    EXPECT_TRUE(url.IsHttps());

    EXPECT_EQ(CHttpURL(L"http://h/a%00b").GetPath(), L"/a");
    EXPECT_EQ(CHttpURL(L"https://h/a").GetOrigin(), L"https://h");
    EXPECT_EQ(CHttpURL(L"https://h:443/a").GetOrigin(), L"https://h:443");
    EXPECT_TRUE(CHttpURL(L"http://h:443/").IsHttps());
    EXPECT_FALSE(CHttpURL(L"http://h/").IsHttps());
}

TEST(HttpUrl, ABadAddressReplacesAGoodOneAndAnswersNothing)
{
    for (const wchar_t* text :
         {L"", L"no address", L"https://h/a%", L"https://h/%C3%", L"https://h%0D%0AX/"}) {
        CHttpURL url(L"https://h/a");
        EXPECT_FALSE(url.Parse(nullptr));
        EXPECT_TRUE(url.IsValid());
        EXPECT_FALSE(url.Parse(text)) << text;
        EXPECT_EQ(url.GetOrigin() + url.GetHostName() + url.GetPath() + url.GetDirectory(), L"");
        EXPECT_FALSE(url.IsHttps());
    }
}

TEST(HttpUrl, DirectoryDropsADocumentName)
{
    const std::pair<CString, CString> cases[] = {
        {L"http://h", L"/"},
        {L"http://h/a//", L"/a/"},
        {L"http://h/a/b.PDF", L"/a/"},
        {L"http://h/a/b.ppdf?x", L"/a/"},
        {L"http://h/a.pdf/b.txt", L"/a.pdf/b.txt/"},
    };
    for (const auto& [text, directory] : cases)
        EXPECT_EQ(CHttpURL(text).GetDirectory(), directory);
}

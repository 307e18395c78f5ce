#include "env/address_lists.h"
#include "env/app_state.h"
#include "env/dates.h"
#include "env/json_text.h"
#include "env/paths.h"
#include "env/utf8.h"
#include "support/files.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <shlwapi.h>

using namespace std::literals;

namespace {

TEST(Dates, ADeadlineHasPassedFromItsOwnSecondOn)
{
    constexpr SYSTEMTIME now{
        .wYear = 2024, .wMonth = 5, .wDay = 10, .wHour = 9, .wMinute = 30, .wSecond = 15};
    for (const wchar_t* ahead : {L"", L"202405100931", L"202405110000", L"20240510093016", L"2025"})
        EXPECT_TRUE(IsBeforeDeadline(ahead, now)) << ahead;
    for (const wchar_t* past : {L"202405100930", L"20240510093015", L"202312312359", L"soon", L"2024-05-11"})
        EXPECT_FALSE(IsBeforeDeadline(past, now)) << past;

    EXPECT_TRUE(IsBeforeDeadline(L"999912312359"));
    EXPECT_FALSE(IsBeforeDeadline(L"200001010000"));
}

TEST(Dates, AStampIsShownInTheUsersFormats)
{
    constexpr SYSTEMTIME stamp{
        .wYear = 2024, .wMonth = 5, .wDay = 10, .wHour = 9, .wMinute = 30, .wSecond = 7};
    wchar_t date[64] = {};
    wchar_t time[64] = {};
    ASSERT_TRUE(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &stamp, nullptr, date, std::size(date)));
    ASSERT_TRUE(GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &stamp, nullptr, time, std::size(time)));

    EXPECT_EQ(FormatStamp(L"20240510093007"), CString(date) + L" " + time);
    EXPECT_EQ(FormatStamp(L"20241310093007"), CString(L" ") + time);
    EXPECT_EQ(FormatStamp(L""), L"");
}

TEST(AddressLists, PiecesAreTakenAsTheyStand)
{
    CStringArray pieces = {L"old"};
    SplitList(L";x;; y;z", pieces);
    EXPECT_THAT(pieces, testing::ElementsAre(L"x", L" y", L"z"));

    EXPECT_EQ(MergeLists(L"a;b", L"b;c"), L"a;b;c");
    EXPECT_EQ(MergeLists(L"a", L"A;b;;b"), L"a;A;b;b");
    EXPECT_EQ(MergeLists(L"", L"c;;c"), L"c;;c");
    EXPECT_EQ(MergeLists(L"a", L""), L"a");
}

TEST(Paths, TheLongFormKeepsDriveOrServer)
{
    EXPECT_EQ(ToLongPath(LR"(C:\data\\a.xml)"), LR"(\\?\C:\data\a.xml)");
    EXPECT_EQ(ToLongPath(LR"(\\\server\share\a.xml)"), LR"(\\?\UNC\server\share\a.xml)");
}

TEST(Paths, EveryMissingLevelIsCreated)
{
    const ScratchFolder scratch;
    EXPECT_TRUE(CreateDirectoryLevels(scratch.Path()));
    EXPECT_TRUE(CreateDirectoryLevels(scratch.Path() + L"a\\b\\"));
    EXPECT_TRUE(PathIsDirectoryW(scratch.Path() + L"a\\b"));

    WriteTestFile(scratch.Path() + L"file", "");
    EXPECT_FALSE(CreateDirectoryLevels(scratch.Path() + L"file\\below\\"));
    EXPECT_FALSE(CreateDirectoryLevels(L""));
}

TEST(Paths, APathIsSplitAtItsLastSeparator)
{
    for (const wchar_t* path :
         {LR"(C:\v1.0\a.b.pdf)", LR"(\\server\share/a.b.pdf)", L"C:a.b.pdf", L"a.b.pdf"})
        EXPECT_EQ(FileNameOf(path), L"a.b.pdf") << path;

    const std::wstring longest(255, L'x');
    EXPECT_EQ(FileNameOf(longest + L".pdf"), CString(longest + L".pdf"));
    EXPECT_EQ(FileNameOf(longest + L"x.pdf"), L"");
    EXPECT_EQ(FileNameOf(longest + L"\\a.pdf"), L"");

    AppState app;
    app.m_strHostExePath = LR"(C:\Program Files\Host\host.exe)";
    EXPECT_EQ(HostPageFolder(), LR"(C:\Program Files\Host\Oakmere\)");
}

TEST(Utf8, TheWholeTextIsConverted)
{
    const CString text = L"\u00E9\0\U0001F600"s;
    constexpr std::string_view bytes = "\xC3\xA9\0\xF0\x9F\x98\x80"sv;
    EXPECT_EQ(ToUtf8(text), bytes);
    EXPECT_EQ(Utf8ToWide(bytes), text);
    EXPECT_EQ(Utf8ToWide("a\xFF"), L"a\uFFFD");
    EXPECT_EQ(Utf8ToWide(ToUtf8({})), L"");
    EXPECT_EQ(JsonFromWide(text), Json::Value("\xC3\xA9"));
}

} // namespace
